#include "Game/People/Fsm/ClientDispose.h"

#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::People {

void ClientDispose::Inject(Platform::DI::DiContainer& container) {
    clients = container.TryResolve<Clients::IClientsSystem>();
}

void ClientDispose::OnEnter() {
    // The client may be freed by its removal: nothing of this action is touched after it.
    Clients::ClientController* client = Client();
    Finish();
    if (clients && client) clients->RemoveClient(*client);
}

} // namespace Tamsel::Brovan::Game::People
