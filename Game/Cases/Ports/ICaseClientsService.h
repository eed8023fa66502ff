#pragma once

#include "Game/Cases/Ports/ICaseClient.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Cases {

// Makes the people who bring cases.
class ICaseClientsService {
public:
    virtual ~ICaseClientsService() = default;
    // A new person of the people row, registered and not yet in the world; null when it cannot be made.
    virtual std::unique_ptr<ICaseClient> CreateController(const std::string& staticId) = 0;
    // Takes the person out of the registry.
    virtual void Remove(ICaseClient& client) = 0;
};

} // namespace Tamsel::Brovan::Game::Cases
