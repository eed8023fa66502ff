/*
 * Declares the front through which the game starts, ticks, creates and removes its people, built
 * on two services that it borrows.
 */
#pragma once

#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::People {
class IPeopleSystem;
}

namespace Tamsel::Brovan::People {

class PeopleRequestsService;

// The game's people over the generic registry and the requests between them.
class BrovanPeopleSystem : public IBrovanPeopleSystem {
public:
    BrovanPeopleSystem(Tamsel::People::IPeopleSystem& peopleSystem, PeopleRequestsService& requestsService)
        : peopleSystem(peopleSystem), requestsService(requestsService) {}
    // Resolves both services, so both must be bound in the container.
    explicit BrovanPeopleSystem(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override;
    // Null when the new person is not a BrovanPeopleController.
    BrovanPeopleController* CreateController(std::string_view staticId) override;
    void Remove(BrovanPeopleController& controller) override;
    void ReleaseWorld() override;

private:
    // Both services are held by reference and not owned, so they have to outlive the system.
    Tamsel::People::IPeopleSystem& peopleSystem;
    PeopleRequestsService& requestsService;
};

} // namespace Tamsel::Brovan::People
