#pragma once

namespace Tamsel::Brovan::Zones {

// What the zones read of the save root while they load.
class IBrovanZoneSaveDataService {
public:
    virtual ~IBrovanZoneSaveDataService() = default;
    // The loaded save asks for the improvement tiers to be recalculated.
    virtual bool ShouldRecalculateImprovementTiers() const = 0;
};

} // namespace Tamsel::Brovan::Zones
