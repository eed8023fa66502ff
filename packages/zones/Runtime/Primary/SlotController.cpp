/*
 * Keeps who holds a slot and whether that person stands in it, and decides whether the slot can be
 * used. Holding and standing are separate: Associate sets only the holder and Free clears both,
 * each telling the listener last so that it sees the new state. Readiness is not stored; it is
 * worked out at each call from the bound views and the owner zone's slots.
 */
#include "packages/zones/Runtime/Primary/SlotController.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/ISlotEventsListener.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <vector>

namespace Tamsel::Zones {

SlotController::SlotController(ZoneController& ownerZone, const SlotModel& model, ISlotEventsListener* listener)
    : ownerZone(ownerZone), model(model), listener(listener) {}

void SlotController::SetView(ISlotView* value) {
    view = Platform::Watched<ISlotView>(value);
    // A null value drops the view but keeps the type of the last one bound.
    if (value) boundType = value->Type();
}

std::int32_t SlotController::Type() const {
    const ISlotView* bound = View();
    return bound ? bound->Type() : 0;
}

const std::string& SlotController::ZoneType() const { return ownerZone.Model().Template().zoneType; }

bool SlotController::CanStartUsing() const { return model.isPersonInSlot && HasDependenciesReady(); }

bool SlotController::HasDependenciesReady() const {
    // Scene data can hold a cycle of dependencies, so the chain is walked with the slots seen so far.
    std::vector<const SlotController*> seen{this};
    const SlotController* current = this;
    while (true) {
        // If slot 0 depends on 1 and 1 on 2, slot 0 is ready when persons stand in 1 and 2. Its
        // own flag is not asked for here; CanStartUsing adds that.
        const ISlotView* bound = current->View();
        ISlotView* dependency = bound ? bound->SlotDependency() : nullptr;
        if (!dependency) return true;
        const SlotController* next = ownerZone.HasSlots() ? ownerZone.Slots().FindSlot(*dependency) : nullptr;
        // Tested before the cycle check, so a cycle is logged only when the slots met on the way
        // round have their persons in them.
        if (!next || !next->model.isPersonInSlot) return false;
        if (std::ranges::find(seen, next) != seen.end()) {
            Platform::Engine::Log::Error("#Zones# The slots of the zone " + ownerZone.Model().id +
                                         " depend on each other in a cycle through slot " + std::to_string(next->Id()) +
                                         ": slot " + std::to_string(model.id) + " cannot be used.");
            return false;
        }
        seen.push_back(next);
        current = next;
    }
}

void SlotController::Associate(std::int32_t personId) {
    model.personId = personId;
    if (listener) listener->OnSlotAssigned(*this);
}

void SlotController::Free() {
    model.isPersonInSlot = false;
    model.personId = SlotModel::NO_PERSON_ID;
    if (listener) listener->OnSlotFreed(*this);
}

} // namespace Tamsel::Zones
