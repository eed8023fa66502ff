#pragma once

#include "Game/Currency/Ports/ICurrencyUpdatesHub.h"

namespace Tamsel::Brovan::Game::Currency {

// Stand-in until the hub lands.
class DefaultCurrencyUpdatesHub : public ICurrencyUpdatesHub {
public:
    void OnCurrencyUpdated() override {}
};

} // namespace Tamsel::Brovan::Game::Currency
