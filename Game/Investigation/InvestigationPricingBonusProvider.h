#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationPricingBonusProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Investigation {

// The investigation discount (the global bonus clamped to 0..1, without the usual cap) off every price but the
// economy tab's; without the bonuses (a composition that leaves them out) no discount.
class InvestigationPricingBonusProvider : public Brovan::Investigation::IInvestigationPricingBonusProvider {
public:
    explicit InvestigationPricingBonusProvider(const Bonuses::BrovanBonusesService* bonuses) : bonuses(bonuses) {}
    explicit InvestigationPricingBonusProvider(Platform::DI::DiContainer& container);

    double GetInvestigationPricingMultiplier(
        const Brovan::Investigation::InvestigationController& investigation) const override;

private:
    const Bonuses::BrovanBonusesService* bonuses;
};

} // namespace Tamsel::Brovan::Game::Investigation
