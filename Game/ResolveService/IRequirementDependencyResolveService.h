#pragma once

#include <string>

namespace Tamsel::Brovan::Game::ResolveService {

// Takes the player to what blocks a zone's next level or an investigation. Both return at once; the focus runs
// on over later frames, with taps, camera gestures and tutorials locked until it ends.
class IRequirementDependencyResolveService {
public:
    virtual ~IRequirementDependencyResolveService() = default;
    // The first unmet requirement of the zone's next level: the required zone, else the required
    // investigation, else, for a zone not built whose price is above the money cap, the vault.
    virtual void FocusOnZoneDependency(const std::string& zoneId) = 0;
    // The investigation's first parent that is not unlocked.
    virtual void FocusOnInvestigationDependency(const std::string& investigationId) = 0;
};

} // namespace Tamsel::Brovan::Game::ResolveService
