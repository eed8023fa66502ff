#pragma once

#include "Modules/Zones/Runtime/Secondary/IZoneCurrencyProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}

namespace Tamsel::Brovan::Game::Zones {

// The money held.
class BrovanZoneCurrencyProvider : public Brovan::Zones::IZoneCurrencyProvider {
public:
    explicit BrovanZoneCurrencyProvider(Brovan::Currency::ICurrencyService& currencies) : currencies(&currencies) {}
    explicit BrovanZoneCurrencyProvider(Platform::DI::DiContainer& container);

    // 0 without the currencies or a money controller.
    double GetMoney() const override;

private:
    // Looked up when first asked: the zones are made before the currencies.
    mutable Brovan::Currency::ICurrencyService* currencies = nullptr;
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
