#pragma once

namespace Tamsel::Brovan::Season {

// Stand-in for the current season until the seasons land: it never starts.
class SeasonController {
public:
    virtual ~SeasonController() = default;
    // Unless forced, only when the start conditions allow: resets the season points, stamps the start time,
    // creates the season's case and reports the start. Whether it started.
    virtual bool TryStartSeason(bool) { return false; }
    // Re-evaluate the claimed prizes and the reached milestones.
    virtual void RecheckClaimedPrizes() {}
    virtual void OnSeasonMilestoneAchieved() {}
};

} // namespace Tamsel::Brovan::Season
