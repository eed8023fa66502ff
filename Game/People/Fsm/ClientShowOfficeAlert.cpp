#include "Game/People/Fsm/ClientShowOfficeAlert.h"

#include "Modules/Zones/Runtime/Secondary/IFsmClient.h"

namespace Tamsel::Brovan::Game::People {

void ClientShowOfficeAlert::OnEnter() {
    if (Zones::IFsmClient* client = Client()) client->ShowAlert(Zones::eClientAlert::PROCEDURE);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
