/*
 * Spends gems straight from the local wallet, with the check, the payment and the callback all
 * inside one call.
 */
#include "Game/Investigation/LocalSpendGems.h"

#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::Investigation {

LocalSpendGems::LocalSpendGems(Platform::DI::DiContainer& container)
    : LocalSpendGems(container.Resolve<Brovan::Currency::ICurrencyService>()) {}

void LocalSpendGems::SpendGems(int gems, std::function<void()> onSuccess) {
    Tamsel::Currency::Primary::IPremiumCurrencyController* wallet = currencies.GemsController();
    // A negative count could pass a balance check and then raise the balance, so it is refused
    // before the wallet is asked.
    if (gems < 0 || !wallet || !wallet->CanAffordPremiumPrice(gems)) {
        Platform::Engine::Log::Warning("#Purchases# Not enough gems to spend " + std::to_string(gems) + ".");
        return;
    }
    wallet->SpendPremiumCurrency(gems);
    // Runs before SpendGems returns, so a caller's state must be ready beforehand; an empty
    // callback is allowed.
    if (onSuccess) onSuccess();
}

} // namespace Tamsel::Brovan::Game::Investigation
