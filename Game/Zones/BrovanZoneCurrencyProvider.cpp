/*
 * Reports the player's money to the zones by reading the money controller on each call, so the
 * amount itself is never cached.
 */
#include "Game/Zones/BrovanZoneCurrencyProvider.h"

#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

BrovanZoneCurrencyProvider::BrovanZoneCurrencyProvider(Platform::DI::DiContainer& container) : container(&container) {}

double BrovanZoneCurrencyProvider::GetMoney() const {
    // Only a successful lookup is kept; until the service is bound, every call tries again.
    if (!currencies && container) currencies = container->TryResolve<Brovan::Currency::ICurrencyService>();
    const Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
    return money ? money->GetAmount() : 0.0;
}

} // namespace Tamsel::Brovan::Game::Zones
