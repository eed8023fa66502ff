/*
 * Takes the seasons system's reports of starts, ends, claims and points and drops them; the
 * handlers are empty, so the season or prize passed in stays unchanged.
 */
#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonSystemEventsListener.h"

namespace Tamsel::Brovan::Season {

// Nobody listens.
class DefaultSeasonSystemEventsListener : public ISeasonSystemEventsListener {
public:
    void OnSeasonStarted(SeasonController&) override {}
    void OnSeasonFinished(const SeasonModel&) override {}
    void OnPostSeasonFinished() override {}
    void OnPrizeClaimed(SeasonController&, SeasonPrizeController&) override {}
    void OnPointsAdded(SeasonController&) override {}
};

} // namespace Tamsel::Brovan::Season
