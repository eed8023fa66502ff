#pragma once

#include <string>

namespace Tamsel::Brovan::Improvements {

class ImprovementModel;

// Applies the effect of one level of an improvement bought in the tier of zone localId.
class IImprovementApplicatorService {
public:
    virtual ~IImprovementApplicatorService() = default;
    virtual void ApplyImprovement(const ImprovementModel& improvement, const std::string& localId) = 0;
};

} // namespace Tamsel::Brovan::Improvements
