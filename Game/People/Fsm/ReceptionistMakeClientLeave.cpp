/*
 * Has the booth of the receptionist's zone release its client, then finishes. Without a zone, or
 * with one that is no booth, it just finishes.
 */
#include "Game/People/Fsm/ReceptionistMakeClientLeave.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/Zones/Runtime/Secondary/IClientReceptionBooth.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

void ReceptionistMakeClientLeave::OnEnter() {
    if (auto* booth = dynamic_cast<Zones::IClientReceptionBooth*>(AssociatedZoneOf(Person))) booth->MakeClientLeave();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
