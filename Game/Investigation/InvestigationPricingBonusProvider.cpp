/*
 * Works out the factor applied to an investigation's price: 1 means full cost, and a discount
 * lowers it.
 */
#include "Game/Investigation/InvestigationPricingBonusProvider.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Investigation {

// The bonuses are looked up once, here; if they are not bound yet, this provider gives no discount
// for its whole life.
InvestigationPricingBonusProvider::InvestigationPricingBonusProvider(Platform::DI::DiContainer& container)
    : InvestigationPricingBonusProvider(container.TryResolve<Bonuses::BrovanBonusesService>()) {}

double InvestigationPricingBonusProvider::GetInvestigationPricingMultiplier(
    const Brovan::Investigation::InvestigationController& investigation) const {
    if (!bonuses || investigation.Model().StaticModel().type == Brovan::Investigation::eInvestigationType::ECONOMY)
        return 1.0;
    // A discount of 0.25 gives 0.75, so a price of 1000 becomes 750.
    return 1.0 - static_cast<double>(bonuses->GetInvestigationDiscountBonus());
}

} // namespace Tamsel::Brovan::Game::Investigation
