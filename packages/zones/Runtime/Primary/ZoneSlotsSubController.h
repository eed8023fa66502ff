#pragma once

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSubController.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/Common/Watched.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Platform::Engine {
class Random;
}

namespace Tamsel::Zones {

class ISlotControllerFactory;
class ISlotView;

// The zone's slots, one per slot view of its view, keyed by the view's index in the zone view's slot list.
// A refresh keeps each slot whose index still exists (and its person), rebinds it to the slot view now at that
// index, makes the missing ones and drops those past the end. The zone view is held weakly: once it is gone
// the zone has no view, and its slots keep their persons without views. A held slot whose index comes to name
// a slot view of another type (a desk become a chair) is freed, logged: its person's place is gone.
class ZoneSlotsSubController : public ZoneSubController {
public:
    using Filter = std::function<bool(const SlotController&)>;

    // Random draws come from the game's one source.
    ZoneSlotsSubController(ZoneController& zone, ISlotControllerFactory& slotControllerFactory,
                           Platform::Engine::Random& random);
    ~ZoneSlotsSubController() override;

    void Initialize() {}
    void Dispose() {}
    // Every slot, in index order.
    std::vector<SlotController*> Slots() const;
    std::int32_t Count() const { return static_cast<std::int32_t>(slotsInScene.size()); }
    // Keeps the view, then refreshes the slots.
    void BindView(IZoneView& view);
    void UnbindView() { zoneView.Reset(); }
    // Null without a view, or once it is gone.
    IZoneView* ZoneView() const { return zoneView.Get(); }
    virtual void RefreshSlots();

    // Null for an index below 0 or not below the number of slots.
    SlotController* FindSlot(std::int32_t slotIndex) const;
    // The slot bound to that view, or null.
    SlotController* FindSlot(const ISlotView& view) const;
    // The slots the filter accepts, in index order.
    std::vector<SlotController*> FindSlots(const Filter& filter) const;
    // One of FindSlots drawn uniformly, or null.
    SlotController* GetRandomSlot(const Filter& filter) const;
    bool HasSlot(const Filter& filter) const;
    // A free slot of that index and type, in place of any slot of that index; null (logged) when the factory
    // makes none.
    SlotController* Create(std::int32_t index, std::int32_t type);
    // The slot leaves with its view; its person is not told.
    void Remove(std::int32_t index);

private:
    void FreeIfRetyped(SlotController& slot, const ISlotView* next);

    ISlotControllerFactory& slotControllerFactory;
    Platform::Engine::Random& random;
    std::map<std::int32_t, std::unique_ptr<SlotController>> slotsInScene;
    Platform::Watched<IZoneView> zoneView;
};

} // namespace Tamsel::Zones
