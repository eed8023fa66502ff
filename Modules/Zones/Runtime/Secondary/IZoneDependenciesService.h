#pragma once

namespace Tamsel::Brovan::Zones {

class BrovanZoneController;

// What a zone's next level (level + 1) needs before it can be built.
class IZoneDependenciesService {
public:
    virtual ~IZoneDependenciesService() = default;
    virtual bool AreAllDependenciesMet(const BrovanZoneController& zone) const = 0;
    // No required zone at the next level, or that zone exists and has reached the required level.
    virtual bool AreZoneDependenciesMet(const BrovanZoneController& zone) const = 0;
    // No required investigation at the next level, or it is unlocked.
    virtual bool AreInvestigationDependenciesMet(const BrovanZoneController& zone) const = 0;
    // The vault itself always; any other zone when its first level's price fits under the money capacity.
    virtual bool IsVaultCapacityEnough(const BrovanZoneController& zone) const = 0;
};

} // namespace Tamsel::Brovan::Zones
