#pragma once

#include <memory>

namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

class IZoneStatProvider;

// A new provider of figures for the zone, chosen by its row's zone type and injected.
class IZoneStatProviderFactory {
public:
    virtual ~IZoneStatProviderFactory() = default;
    virtual std::unique_ptr<IZoneStatProvider> GetZoneStatProvider(Brovan::Zones::BrovanZoneController& zone) = 0;
    virtual std::unique_ptr<IZoneStatProvider> GetManagementZoneStatProvider(
        Brovan::Zones::BrovanZoneController& zone) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
