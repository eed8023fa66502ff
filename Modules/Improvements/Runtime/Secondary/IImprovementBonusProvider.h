#pragma once

#include <string>

namespace Tamsel::Brovan::Improvements {

// The factor on the price of the improvements of zone localId's tier.
class IImprovementBonusProvider {
public:
    virtual ~IImprovementBonusProvider() = default;
    virtual float GetImprovementCostMultiplier(const std::string& localId) const = 0;
};

} // namespace Tamsel::Brovan::Improvements
