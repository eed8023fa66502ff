#include "Game/People/Fsm/ClientFsmBaseAction.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/Zones/Runtime/Secondary/IFsmClient.h"

namespace Tamsel::Brovan::Game::People {

Zones::IFsmClient* ClientFsmBaseAction::Client() const { return dynamic_cast<Zones::IFsmClient*>(Person); }

} // namespace Tamsel::Brovan::Game::People
