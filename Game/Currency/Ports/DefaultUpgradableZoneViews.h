#pragma once

#include "Game/Currency/Ports/IUpgradableZoneViews.h"

namespace Tamsel::Brovan::Game::Currency {

// Stand-in until the game's zones land: there is no marker to show.
class DefaultUpgradableZoneViews : public IUpgradableZoneViews {
public:
    void CheckUpgradableZoneViews() override {}
};

} // namespace Tamsel::Brovan::Game::Currency
