/*
 * Finishes in the same call that raises the alert, and also when there is no client.
 */
#include "Game/People/Fsm/ClientShowOfficeAlert.h"

#include "Modules/Clients/Runtime/Primary/ClientController.h"

namespace Tamsel::Brovan::Game::People {

void ClientShowOfficeAlert::OnEnter() {
    if (Clients::ClientController* client = Client()) client->ShowAlert(Clients::eClientAlert::PROCEDURE);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
