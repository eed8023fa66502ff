#pragma once

#include <string>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the building rule engine: only the premium price of an amount of a resource, which the
// profile controller's conversion asks for. The engine prices it through its resources warehouse when it
// lands; until then nothing costs anything.
class BuildingSystem {
public:
    virtual ~BuildingSystem() = default;
    virtual int GetPremiumForResource(const std::string& resourceName, int amount) const {
        (void)resourceName;
        (void)amount;
        return 0;
    }
};

} // namespace Tamsel::Core::Game::Base::System
