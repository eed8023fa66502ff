#pragma once

namespace Tamsel::Brovan::Investigation {

class InvestigationController;

class IInvestigationApplicatorService {
public:
    virtual ~IInvestigationApplicatorService() = default;
    // Grants the finished investigation's bonus, once.
    virtual void ApplyInvestigationBonus(const InvestigationController& investigation) = 0;
};

} // namespace Tamsel::Brovan::Investigation
