#pragma once

namespace Tamsel::Brovan::Zones {

class IImprovementTierProgress;

// A zone with improvement tiers.
class IBrovanImprovementZone {
public:
    virtual ~IBrovanImprovementZone() = default;
    virtual const IImprovementTierProgress& GetImprovementSubController() const = 0;
};

} // namespace Tamsel::Brovan::Zones
