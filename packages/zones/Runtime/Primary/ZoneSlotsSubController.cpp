/*
 * Matches a zone's slot controllers to the slot views of its bound view. BindView stores the view
 * and calls RefreshSlots, which walks the view's list by index, reusing or creating a slot for
 * each place and binding it. The finders then read the same map, which owns the slots. Pointers
 * they return are borrowed and end when that index is removed or created again.
 */
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"

#include "packages/zones/Runtime/Secondary/ISlotControllerFactory.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <string>

namespace Tamsel::Zones {

ZoneSlotsSubController::ZoneSlotsSubController(ZoneController& zone, ISlotControllerFactory& slotControllerFactory,
                                               Platform::Engine::Random& random)
    : ZoneSubController(zone), slotControllerFactory(slotControllerFactory), random(random) {}

ZoneSlotsSubController::~ZoneSlotsSubController() = default;

std::vector<SlotController*> ZoneSlotsSubController::Slots() const {
    std::vector<SlotController*> slots;
    slots.reserve(slotsInScene.size());
    for (const auto& [index, slot] : slotsInScene) slots.push_back(slot.get());
    return slots;
}

void ZoneSlotsSubController::BindView(IZoneView& view) {
    zoneView = Platform::Watched<IZoneView>(&view);
    // RefreshSlots reads the view through ZoneView, so the view has to be stored first.
    RefreshSlots();
}

// Slots past the end go last, highest index first: if slots 0 to 3 are held and the view now lists
// two, 3 is removed, then 2. Without a view nothing changes.
void ZoneSlotsSubController::RefreshSlots() {
    IZoneView* view = ZoneView();
    if (!view) return;
    const std::vector<ISlotView*> views = view->Slots();
    const auto count = static_cast<std::int32_t>(views.size());
    for (std::int32_t i = 0; i < count; ++i) {
        ISlotView* slotView = views[static_cast<std::size_t>(i)];
        auto found = slotsInScene.find(i);
        // A null entry in the view's list still gets a slot, of type 0, so later slots keep the
        // same index as their views.
        SlotController* slot =
            found != slotsInScene.end() ? found->second.get() : Create(i, slotView ? slotView->Type() : 0);
        if (!slot) continue;
        // The old and new types are compared before SetView binds the new view.
        FreeIfRetyped(*slot, slotView);
        slot->SetView(slotView);
    }
    while (!slotsInScene.empty() && slotsInScene.rbegin()->first >= count) Remove(slotsInScene.rbegin()->first);
}

void ZoneSlotsSubController::FreeIfRetyped(SlotController& slot, const ISlotView* next) {
    const std::optional<std::int32_t> was = slot.BoundType();
    // A slot is left alone when it is free, when no view comes next, when it has no earlier type
    // to compare, or when the type is the same.
    if (slot.IsFree() || !next || !was || *was == next->Type()) return;
    Platform::Engine::Log::Warning("#Zones# Slot " + std::to_string(slot.Id()) + " of the zone " + zone.Model().id +
                                   " now names a slot view of type " + std::to_string(next->Type()) + ", not " +
                                   std::to_string(*was) + ": person " + std::to_string(slot.PersonId()) +
                                   " lets go of it.");
    // Freed only after the warning, which still needs the person's id.
    slot.Free();
}

SlotController* ZoneSlotsSubController::FindSlot(std::int32_t slotIndex) const {
    if (slotIndex < 0 || slotIndex >= Count()) return nullptr;
    auto found = slotsInScene.find(slotIndex);
    return found == slotsInScene.end() ? nullptr : found->second.get();
}

SlotController* ZoneSlotsSubController::FindSlot(const ISlotView& view) const {
    // Compares addresses, so a different view of the same type does not match.
    for (const auto& [index, slot] : slotsInScene)
        if (slot->View() == &view) return slot.get();
    return nullptr;
}

std::vector<SlotController*> ZoneSlotsSubController::FindSlots(const Filter& filter) const {
    std::vector<SlotController*> found;
    for (std::int32_t i = 0; i < Count(); ++i)
        if (SlotController* slot = FindSlot(i); slot && filter(*slot)) found.push_back(slot);
    return found;
}

SlotController* ZoneSlotsSubController::GetRandomSlot(const Filter& filter) const {
    const std::vector<SlotController*> found = FindSlots(filter);
    // Returns before the draw, so an empty result never asks the random source for a number below
    // 0.
    if (found.empty()) return nullptr;
    return found[static_cast<std::size_t>(random.Next(static_cast<int>(found.size())))];
}

bool ZoneSlotsSubController::HasSlot(const Filter& filter) const {
    // Stops at the first match and builds no list, unlike FindSlots.
    for (std::int32_t i = 0; i < Count(); ++i)
        if (SlotController* slot = FindSlot(i); slot && filter(*slot)) return true;
    return false;
}

// Binds no view itself; RefreshSlots does that for the slots it makes.
SlotController* ZoneSlotsSubController::Create(std::int32_t index, std::int32_t type) {
    SlotModel model;
    model.id = index;
    model.type = type;
    std::unique_ptr<SlotController> made = slotControllerFactory.Create(zone, model);
    if (!made) {
        Platform::Engine::Log::Error("#Zones# No slot " + std::to_string(index) + " could be made for the zone " +
                                     zone.Model().id + ".");
        // A failed creation also drops the slot held at this index before.
        slotsInScene.erase(index);
        return nullptr;
    }
    // The map entry is made only once a slot exists, because other methods use the stored pointers
    // without a null check. Assigning destroys any slot held there before.
    std::unique_ptr<SlotController>& held = slotsInScene[index];
    held = std::move(made);
    return held.get();
}

void ZoneSlotsSubController::Remove(std::int32_t index) {
    auto found = slotsInScene.find(index);
    if (found == slotsInScene.end()) return;
    // Unbind while the slot still exists; the erase below destroys it.
    found->second->UnbindView();
    slotsInScene.erase(found);
}

} // namespace Tamsel::Zones
