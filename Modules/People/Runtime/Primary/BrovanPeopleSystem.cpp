/*
 * Passes the lifecycle of the game's people on to the generic people system and the requests
 * service, and narrows the generic persons to the game's own controller class.
 */
#include "Modules/People/Runtime/Primary/BrovanPeopleSystem.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::People {

BrovanPeopleSystem::BrovanPeopleSystem(Platform::DI::DiContainer& container)
    : BrovanPeopleSystem(container.Resolve<Tamsel::People::IPeopleSystem>(),
                         container.Resolve<PeopleRequestsService>()) {}

void BrovanPeopleSystem::Initialize() {
    // Requests start before the people and, in Dispose, end after them, so the service is there
    // for as long as the people system runs.
    requestsService.Initialize();
    peopleSystem.Initialize();
}

void BrovanPeopleSystem::Tick(float deltaTime) { peopleSystem.Tick(deltaTime); }

void BrovanPeopleSystem::Dispose() {
    peopleSystem.Dispose();
    requestsService.Dispose();
}

BrovanPeopleController* BrovanPeopleSystem::CreateController(std::string_view staticId) {
    Tamsel::People::PeopleController* person = peopleSystem.Spawn(peopleSystem.GenerateUniqueId(), staticId);
    // Null when Spawn gives no person or one of another class.
    return dynamic_cast<BrovanPeopleController*>(person);
}

void BrovanPeopleSystem::Remove(BrovanPeopleController& controller) { peopleSystem.Despawn(controller.Id()); }

void BrovanPeopleSystem::ReleaseWorld() {
    // The predicate accepts everyone; the cast then skips persons of other classes.
    for (Tamsel::People::PeopleController* person :
         peopleSystem.Find([](const Tamsel::People::PeopleController&) { return true; }))
        if (auto* brovanPerson = dynamic_cast<BrovanPeopleController*>(person)) brovanPerson->ReleaseWorld();
}

} // namespace Tamsel::Brovan::People
