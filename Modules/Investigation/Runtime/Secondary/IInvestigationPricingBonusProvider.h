#pragma once

namespace Tamsel::Brovan::Investigation {

class InvestigationController;

class IInvestigationPricingBonusProvider {
public:
    virtual ~IInvestigationPricingBonusProvider() = default;
    // The factor applied to the row's unlock cost.
    virtual double GetInvestigationPricingMultiplier(const InvestigationController& investigation) const = 0;
};

} // namespace Tamsel::Brovan::Investigation
