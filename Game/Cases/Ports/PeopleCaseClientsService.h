#pragma once

#include "Game/Cases/Ports/ICaseClientsService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::People {
class IPeopleSystem;
}

namespace Tamsel::Brovan::Game::Cases {

// The case clients as plain persons of the people registry, the client's visual, name and zone kept beside
// the person until the game's people hold them.
class PeopleCaseClientsService : public ICaseClientsService {
public:
    explicit PeopleCaseClientsService(Tamsel::People::IPeopleSystem& people) : people(people) {}
    explicit PeopleCaseClientsService(Platform::DI::DiContainer& container);

    std::unique_ptr<ICaseClient> CreateController(const std::string& staticId) override;
    void Remove(ICaseClient& client) override;

private:
    Tamsel::People::IPeopleSystem& people;
};

} // namespace Tamsel::Brovan::Game::Cases
