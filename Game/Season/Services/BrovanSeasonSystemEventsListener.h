#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonSystemEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Season {

class ISeasonEndDialogService;

// The game's reactions to the seasons: as a post-season begins, the season's end dialog is queued.
class BrovanSeasonSystemEventsListener : public Brovan::Season::ISeasonSystemEventsListener {
public:
    explicit BrovanSeasonSystemEventsListener(ISeasonEndDialogService& endDialogs) : endDialogs(endDialogs) {}
    explicit BrovanSeasonSystemEventsListener(Platform::DI::DiContainer& container);

    void OnSeasonStarted(Brovan::Season::SeasonController&) override {}
    void OnSeasonFinished(const Brovan::Season::SeasonModel& season) override;
    void OnPostSeasonFinished() override {}
    void OnPrizeClaimed(Brovan::Season::SeasonController&, Brovan::Season::SeasonPrizeController&) override {}
    void OnPointsAdded(Brovan::Season::SeasonController&) override {}

private:
    ISeasonEndDialogService& endDialogs;
};

} // namespace Tamsel::Brovan::Game::Season
