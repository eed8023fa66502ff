#pragma once

#include "Game/Investigation/ISpendGems.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}

namespace Tamsel::Brovan::Game::Investigation {

// Stand-in until the purchases facade asks the server: the gems are taken from the profile's balance when it
// covers them, and success is told at once; otherwise the spend is refused (logged).
class LocalSpendGems : public ISpendGems {
public:
    explicit LocalSpendGems(Brovan::Currency::ICurrencyService& currencies) : currencies(currencies) {}
    explicit LocalSpendGems(Platform::DI::DiContainer& container);

    void SpendGems(int gems, std::function<void()> onSuccess) override;

private:
    Brovan::Currency::ICurrencyService& currencies;
};

} // namespace Tamsel::Brovan::Game::Investigation
