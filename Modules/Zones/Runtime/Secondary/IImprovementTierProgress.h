#pragma once

namespace Tamsel::Brovan::Zones {

// What the building rules read of a zone's improvements: the progress of its current tier, 1 when every
// improvement of the tier is at its maximum, and whether a prize of the tier is due and not claimed yet.
class IImprovementTierProgress {
public:
    virtual ~IImprovementTierProgress() = default;
    virtual float CurrentTierProgress() const = 0;
    virtual bool OwesPrize() const { return false; }
};

} // namespace Tamsel::Brovan::Zones
