#include "Game/People/Fsm/ClientShowAngry.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void ClientShowAngry::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Choice("alert", alert,
                      {{"PROCEDURE", Zones::eClientAlert::PROCEDURE},
                       {"QUEUE", Zones::eClientAlert::QUEUE},
                       {"SIT", Zones::eClientAlert::SIT},
                       {"TIME", Zones::eClientAlert::TIME}});
}

void ClientShowAngry::OnEnter() {
    if (Zones::IFsmClient* client = Client()) client->ShowAlert(alert);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
