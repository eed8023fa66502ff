#pragma once

#include "packages/zones/Runtime/Primary/SlotModel.h"

#include <cstdint>
#include <string>

namespace Tamsel::Zones {

class ISlotEventsListener;
class ISlotView;
class ZoneController;

// One slot of a zone: who holds it, whether that person stands in it, and the slot view it is bound to (the
// view at its index in the zone view's slot list, which may change with the zone's level).
class SlotController {
public:
    static constexpr std::int32_t NO_SLOT_ID = -1;

    // The listener may be null (nobody is told).
    SlotController(ZoneController& ownerZone, const SlotModel& model, ISlotEventsListener* listener);
    virtual ~SlotController() = default;
    SlotController(const SlotController&) = delete;
    SlotController& operator=(const SlotController&) = delete;

    ZoneController& OwnerZone() const { return ownerZone; }
    SlotModel& Model() { return model; }
    const SlotModel& Model() const { return model; }
    std::int32_t Id() const { return model.id; }
    bool IsFree() const { return model.personId == SlotModel::NO_PERSON_ID; }
    std::int32_t PersonId() const { return model.personId; }
    // The bound view's type; 0 without a view.
    std::int32_t Type() const;
    // The owner zone's row type.
    const std::string& ZoneType() const;

    // The person stands in the slot and every slot it depends on is usable.
    bool CanStartUsing() const;
    // Follows the chain of dependencies: each must be bound to a slot of this zone whose person stands in it.
    // A dependency bound to no slot of the zone, or a chain that comes back on itself, is not ready.
    bool HasDependenciesReady() const;

    // Gives the slot to the person (whoever held it), then tells the listener.
    void Associate(std::int32_t personId);
    // Nobody holds the slot nor stands in it, then the listener is told.
    void Free();
    void OnPersonReachesSlot() { model.isPersonInSlot = true; }
    void OnPersonLeavesSlot() { model.isPersonInSlot = false; }

    void BindView(ISlotView& value) { view = &value; }
    void UnbindView() { view = nullptr; }
    ISlotView* View() const { return view; }
    void SetView(ISlotView* value) { view = value; }

private:
    ZoneController& ownerZone;
    SlotModel model;
    ISlotView* view = nullptr;
    ISlotEventsListener* listener;
};

} // namespace Tamsel::Zones
