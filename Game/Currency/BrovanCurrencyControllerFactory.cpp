/*
 * Builds the currency controllers and gives each its dependencies from the game's container. Soft
 * currencies share one controller class and differ by the capacity service handed to it, picked by
 * currency type. The premium ones have a class each and are instantiated by the container
 * directly. The caller owns every controller returned.
 */
#include "Game/Currency/BrovanCurrencyControllerFactory.h"

#include "Game/Currency/MoneyCapacityService.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/CurrencyService.h"
#include "Modules/Currency/Runtime/Primary/InvestigatorsCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/LawyerTokenController.h"
#include "packages/currency/Runtime/Primary/DefaultCurrencyCapacityService.h"
#include "packages/premium_currency/Runtime/Primary/GemsController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

std::unique_ptr<Brovan::Currency::BrovanCurrencyController> BrovanCurrencyControllerFactory::CreateCurrencyController(
    const std::string& currencyType) {
    std::unique_ptr<Tamsel::Currency::ICurrencyCapacityService> capacity;
    // Money alone is limited by the vault, and its capacity service needs the container to be
    // built. Any other type, an unknown one included, gets the default service.
    if (currencyType == Brovan::Currency::CurrencyService::MONEY_CURRENCY)
        capacity = container.Instantiate<MoneyCapacityService>();
    else
        capacity = std::make_unique<Tamsel::Currency::DefaultCurrencyCapacityService>();
    // The controller takes over the capacity service; the local pointer is empty after the move.
    auto controller = std::make_unique<Brovan::Currency::BrovanCurrencyController>(currencyType, std::move(capacity));
    // Built with make_unique, the controller has not been through the container yet, so it is
    // injected here before a caller can use it.
    container.Inject(*controller);
    return controller;
}

std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController>
BrovanCurrencyControllerFactory::CreateGemsController() {
    return container.Instantiate<Tamsel::PremiumCurrency::GemsController>();
}

std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController>
BrovanCurrencyControllerFactory::CreateLawyerTokenController() {
    return container.Instantiate<Brovan::Currency::LawyerTokenController>();
}

std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController>
BrovanCurrencyControllerFactory::CreateInvestigatorsCurrencyController() {
    return container.Instantiate<Brovan::Currency::InvestigatorsCurrencyController>();
}

} // namespace Tamsel::Brovan::Game::Currency
