#pragma once

namespace Tamsel::Brovan::Season {

class SeasonController;
class SeasonModel;
class SeasonPrizeController;

// What the seasons system tells the game.
class ISeasonSystemEventsListener {
public:
    virtual ~ISeasonSystemEventsListener() = default;
    virtual void OnSeasonStarted(SeasonController& season) = 0;
    // The season's time is over: its post-season begins.
    virtual void OnSeasonFinished(const SeasonModel& season) = 0;
    // The post-season is over too; the next row is the current season.
    virtual void OnPostSeasonFinished() = 0;
    virtual void OnPrizeClaimed(SeasonController& season, SeasonPrizeController& prize) = 0;
    virtual void OnPointsAdded(SeasonController& season) = 0;
};

} // namespace Tamsel::Brovan::Season
