/*
 * Narrows an action's person to a client on every call, giving null for no person as well.
 */
#include "Game/People/Fsm/ClientFsmBaseAction.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"

namespace Tamsel::Brovan::Game::People {

Clients::ClientController* ClientFsmBaseAction::Client() const {
    return dynamic_cast<Clients::ClientController*>(Person);
}

} // namespace Tamsel::Brovan::Game::People
