/*
 * Creates case clients by registering a person under a fresh id and wrapping that id, not the
 * person, in a PeopleCaseClient.
 */
#include "Game/Cases/Ports/PeopleCaseClientsService.h"

#include "Game/Cases/Ports/PeopleCaseClient.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Cases {

PeopleCaseClientsService::PeopleCaseClientsService(Platform::DI::DiContainer& container)
    : PeopleCaseClientsService(container.Resolve<Tamsel::People::IPeopleSystem>()) {}

std::unique_ptr<ICaseClient> PeopleCaseClientsService::CreateController(const std::string& staticId) {
    const std::int32_t id = people.GenerateUniqueId();
    // The registry and the client must share the same id; when the spawn is refused, no client
    // object is made.
    if (!people.Spawn(id, staticId)) return nullptr;
    // Destroying the returned client does not take its person out of the registry; that is what
    // Remove is for.
    return std::make_unique<PeopleCaseClient>(people, id, staticId);
}

void PeopleCaseClientsService::Remove(ICaseClient& client) { people.Despawn(client.PeopleId()); }

} // namespace Tamsel::Brovan::Game::Cases
