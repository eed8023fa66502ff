#include "Game/People/Fsm/ClientDispose.h"

#include "Modules/Zones/Runtime/Secondary/IFsmClient.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::People {

void ClientDispose::Inject(Platform::DI::DiContainer& container) {
    clients = container.TryResolve<Zones::IFsmClientsRegistry>();
}

void ClientDispose::OnEnter() {
    // The client may be freed by its removal: nothing of this action is touched after it.
    Zones::IFsmClient* client = Client();
    Finish();
    if (clients && client) clients->RemoveClient(*client);
}

} // namespace Tamsel::Brovan::Game::People
