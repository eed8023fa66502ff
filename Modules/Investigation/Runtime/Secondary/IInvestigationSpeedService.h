#pragma once

namespace Tamsel::Brovan::Investigation {

class InvestigationController;

class IInvestigationSpeedService {
public:
    virtual ~IInvestigationSpeedService() = default;
    // The factor by which elapsed time counts for this investigation.
    virtual float GetInvestigationSpeedBonus(const InvestigationController& investigation) const = 0;
};

} // namespace Tamsel::Brovan::Investigation
