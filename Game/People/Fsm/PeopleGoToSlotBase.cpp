/*
 * Runs the common path of the slot actions: find the zone, pick a slot, lock it if asked, then
 * hand it to Go. Subclasses supply the choices and the outcome hooks, and every path ends in
 * Finish.
 */
#include "Game/People/Fsm/PeopleGoToSlotBase.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::People {

using Tamsel::Zones::SlotController;

void PeopleGoToSlotBase::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

bool PeopleGoToSlotBase::Query(const SlotController& slot) const {
    return slot.Type() == static_cast<std::int32_t>(SlotType()) && (!MustBeFree() || slot.IsFree());
}

void PeopleGoToSlotBase::OnEnter() {
    Tamsel::Zones::ZoneController* zone = zonesSystem ? zonesSystem->Find(GetZoneId()) : nullptr;
    // A zone without slots is reported the same way as a missing zone.
    if (!zone || !zone->HasSlots()) {
        OnZoneNotFound();
        Finish();
        return;
    }
    // Query filters only the random draw; a slot of known id is taken whatever its type or
    // occupancy.
    SlotController* slot = SlotIdIsKnown()
                               ? zone->Slots().FindSlot(GetSlotId())
                               : zone->Slots().GetRandomSlot([this](const SlotController& s) { return Query(s); });
    // A missing person counts as a missing slot, and this check lets Go use Person without testing
    // it.
    if (!slot || !Person) {
        OnSlotNotFound();
        Finish();
        return;
    }
    if (LockSlot() && Person->Slot()) Person->Slot()->LockSlot(*slot);
    Go(*slot);
    // Success means the person was sent, not that a walk has arrived.
    OnSuccess();
    Finish();
}

void PeopleMoveToSlotBase::Go(const SlotController& slot) {
    if (slot.View() && Person->Navigation()) Person->Navigation()->MoveTo(slot.View()->Position());
}

void PeopleTeleportToSlotBase::Go(const SlotController& slot) {
    if (slot.View() && Person->Navigation())
        Person->Navigation()->Teleport(slot.View()->Position(), slot.View()->Rotation());
}

} // namespace Tamsel::Brovan::Game::People
