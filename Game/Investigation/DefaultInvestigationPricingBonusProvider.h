#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationPricingBonusProvider.h"

namespace Tamsel::Brovan::Game::Investigation {

// Stand-in until the investigation menus bring the discount bonus: every investigation at its full cost.
class DefaultInvestigationPricingBonusProvider : public Brovan::Investigation::IInvestigationPricingBonusProvider {
public:
    double GetInvestigationPricingMultiplier(const Brovan::Investigation::InvestigationController&) const override {
        return 1.0;
    }
};

} // namespace Tamsel::Brovan::Game::Investigation
