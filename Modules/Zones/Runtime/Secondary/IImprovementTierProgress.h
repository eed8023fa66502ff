#pragma once

namespace Tamsel::Brovan::Zones {

// What the building rules read of a zone's improvements: the progress of its current tier, 1 when every
// improvement of the tier is at its maximum.
class IImprovementTierProgress {
public:
    virtual ~IImprovementTierProgress() = default;
    virtual float CurrentTierProgress() const = 0;
};

} // namespace Tamsel::Brovan::Zones
