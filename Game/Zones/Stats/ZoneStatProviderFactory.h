#pragma once

#include "Game/Zones/Stats/IZoneStatProviderFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {

// Chooses by the exact zone type of the row; a type without a provider logs and gives one without figures.
class ZoneStatProviderFactory : public IZoneStatProviderFactory {
public:
    explicit ZoneStatProviderFactory(Platform::DI::DiContainer& container) : container(container) {}

    std::unique_ptr<IZoneStatProvider> GetZoneStatProvider(Brovan::Zones::BrovanZoneController& zone) override;
    std::unique_ptr<IZoneStatProvider> GetManagementZoneStatProvider(
        Brovan::Zones::BrovanZoneController& zone) override;

private:
    std::unique_ptr<IZoneStatProvider> Injected(std::unique_ptr<IZoneStatProvider> provider) const;

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Zones
