/*
 * Sets up the client services in the dependency container and, separately, the people class for
 * clients. The bindings are singles, so all clients share one registry, one id provider and one
 * bubble pool.
 */
#include "Game/Clients/ClientsGameInstaller.h"

#include "Game/Clients/BrovanClientControllerIdProvider.h"
#include "Game/Clients/ClientAlertBubbleViewPool.h"
#include "Game/People/BrovanPeopleClasses.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Clients/Runtime/Primary/ClientsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Clients {

void ClientsGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::Clients::ClientsSystem, Brovan::Clients::IClientsSystem>()
        .To<Brovan::Clients::ClientsSystem>()
        .AsSingle();
    container.Bind<Brovan::Clients::IClientControllerIdProvider>().To<BrovanClientControllerIdProvider>().AsSingle();
    // Without a container the pool interface stays unbound, so code that resolves it must cope
    // with its absence.
    if (!bubbleContainer) return;
    // One pool for every client: each resolving one of its own would leave its bubbles in the scene for good.
    container.Bind<Brovan::Clients::IClientAlertBubbleViewPool>()
        .FromMethod([templates = bubbleTemplates, parent = bubbleContainer](
                        Platform::DI::DiContainer& c) -> std::unique_ptr<Brovan::Clients::IClientAlertBubbleViewPool> {
            // Runs when the pool is resolved, not at install time. The lambda has its own copy of
            // the template list, so the installer may be gone by then, but the templates and the
            // parent object must still exist.
            return std::make_unique<ClientAlertBubbleViewPool>(templates, *parent, &c);
        })
        .AsSingle();
}

// Pairs the client controller with its model under the controller type; static, because it needs
// neither templates nor container.
void ClientsGameInstaller::RegisterPeopleClass(People::BrovanPeopleClasses& classes) {
    classes.Register(
        CONTROLLER_TYPE,
        People::BrovanPeopleClasses::EntryOf<Brovan::Clients::ClientController, Brovan::Clients::ClientModel>());
}

} // namespace Tamsel::Brovan::Game::Clients
