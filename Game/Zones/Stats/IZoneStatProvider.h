#pragma once

#include "Game/Zones/Stats/StatModel.h"

#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {

// The figures of one room, read from its live state at the call, in display order.
class IZoneStatProvider {
public:
    virtual ~IZoneStatProvider() = default;
    // The collaborators, taken once the provider is made.
    virtual void Inject(Platform::DI::DiContainer&) {}
    virtual std::vector<StatModel> GetZoneStats() = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
