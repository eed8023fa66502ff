#pragma once

#include "Modules/Currency/Runtime/Secondary/ICurrencyControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Currency {

// Money gets the vault's capacity, every other soft currency none; each controller is injected before it is
// handed out.
class BrovanCurrencyControllerFactory : public Brovan::Currency::ICurrencyControllerFactory {
public:
    explicit BrovanCurrencyControllerFactory(Platform::DI::DiContainer& container) : container(container) {}

    std::unique_ptr<Brovan::Currency::BrovanCurrencyController> CreateCurrencyController(
        const std::string& currencyType) override;
    std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> CreateGemsController() override;
    std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> CreateLawyerTokenController() override;
    std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> CreateInvestigatorsCurrencyController()
        override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Currency
