/*
 * Shows one configured alert on the client at entry and finishes at once, without waiting on the
 * alert or sending an event.
 */
#include "Game/People/Fsm/ClientShowAngry.h"

#include "Modules/Clients/Runtime/Primary/ClientController.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void ClientShowAngry::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Choice("alert", alert,
                      {{"PROCEDURE", Clients::eClientAlert::PROCEDURE},
                       {"QUEUE", Clients::eClientAlert::QUEUE},
                       {"SIT", Clients::eClientAlert::SIT},
                       {"TIME", Clients::eClientAlert::TIME}});
}

void ClientShowAngry::OnEnter() {
    // A person who is no client shows nothing, but the action still finishes.
    if (Clients::ClientController* client = Client()) client->ShowAlert(alert);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
