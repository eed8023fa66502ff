#pragma once

namespace Tamsel::Brovan::Season {

class SeasonController;
class SeasonPrizeController;

// What a season's controller reports to the system that holds it.
class ISeasonEventsListener {
public:
    virtual ~ISeasonEventsListener() = default;
    virtual void OnSeasonStarted(SeasonController& season) = 0;
    virtual void OnPostSeasonStarted(SeasonController& season) = 0;
    virtual void OnSeasonFinished(SeasonController& season) = 0;
    virtual void OnPrizeClaimed(SeasonController& season, SeasonPrizeController& prize) = 0;
    virtual void OnPointsAdded(SeasonController& season) = 0;
};

} // namespace Tamsel::Brovan::Season
