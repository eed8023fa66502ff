/*
 * Decides whether an investigation may be bought and takes the payment. Price questions go to the
 * money controller and parent questions to the investigation system; the controller is fetched
 * anew on each call and not kept.
 */
#include "Game/Investigation/InvestigationRequirementsService.h"

#include "Game/Currency/BrovanCurrencyConstants.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Investigation {

InvestigationRequirementsService::InvestigationRequirementsService(Platform::DI::DiContainer& container)
    : InvestigationRequirementsService(container.Resolve<Brovan::Currency::ICurrencyService>(),
                                       container.Resolve<Brovan::Investigation::IInvestigationSystem>()) {}

bool InvestigationRequirementsService::CanAffordPrice(double amount) const {
    // Without a money controller nothing can be afforded, not even a price of 0.
    const Tamsel::Currency::ICurrencyController* money = currency.MoneyController();
    return money && money->CanAffordCurrencyPrice(amount);
}

bool InvestigationRequirementsService::AreParentInvestigationsUnlocked(
    const std::vector<std::string>& parentIds) const {
    // An empty list passes, so an investigation without parents is open from the start.
    return std::all_of(parentIds.begin(), parentIds.end(),
                       [this](const std::string& id) { return investigations.IsInvestigationUnlocked(id); });
}

bool InvestigationRequirementsService::TryPayPrice(double amount, const std::string& id) {
    Tamsel::Currency::ICurrencyController* money = currency.MoneyController();
    // False means that nothing was bought, whether the controller is missing or the spend was
    // refused; a caller must start the research only on true.
    return money && money->SpendAmount(amount, Currency::BrovanCurrencyConstants::INVESTIGATION_ITEM_TYPE, id, "");
}

} // namespace Tamsel::Brovan::Game::Investigation
