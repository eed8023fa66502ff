#pragma once

#include "packages/zones/Runtime/Primary/SlotModel.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/Common/LivenessToken.h"
#include "Platform/Common/Watched.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tamsel::Zones {

class ISlotEventsListener;
class ZoneController;

// One slot of a zone: who holds it, whether that person stands in it, and the slot view it is bound to (the
// view at its index in the zone view's slot list, which may change with the zone's level). The view is held
// weakly: once it is gone (its level template replaced, its scene unloaded) the slot has no view. The slot
// itself goes when its zone's view lists fewer slots: a person holds it through its liveness handle.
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

    void BindView(ISlotView& value) { SetView(&value); }
    void UnbindView() { view.Reset(); }
    // Null without a view, or once it is gone.
    ISlotView* View() const { return view.Get(); }
    void SetView(ISlotView* value);
    // The type of the last view bound, whether it lives or not; none before the first.
    std::optional<std::int32_t> BoundType() const { return boundType; }

    // Expires when the slot goes.
    std::weak_ptr<const void> LivenessHandle() const { return token.Handle(); }

private:
    ZoneController& ownerZone;
    SlotModel model;
    Platform::Watched<ISlotView> view;
    std::optional<std::int32_t> boundType;
    ISlotEventsListener* listener;
    Platform::LivenessToken token;
};

} // namespace Tamsel::Zones
