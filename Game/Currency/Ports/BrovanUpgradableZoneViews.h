#pragma once

#include "Game/Currency/Ports/IUpgradableZoneViews.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Currency {

// Every game zone of the registry re-checks its upgrade marker.
class BrovanUpgradableZoneViews : public IUpgradableZoneViews {
public:
    explicit BrovanUpgradableZoneViews(Platform::DI::DiContainer& container) : container(container) {}

    void CheckUpgradableZoneViews() override;

private:
    // The zones registry is bound after the currencies: it is looked up when used (none, nothing to check).
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Currency
