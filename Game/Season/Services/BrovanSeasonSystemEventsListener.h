#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonSystemEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
}

namespace Tamsel::Brovan::Game::Season {

class BrovanSeasonAnalyticsService;
class ISeasonEndDialogService;

// The game's reactions to the seasons: the start and the completion reported, the season's end dialog queued as
// its post-season begins, and each claimed step reported (a skill's refreshing every skill first).
class BrovanSeasonSystemEventsListener : public Brovan::Season::ISeasonSystemEventsListener {
public:
    explicit BrovanSeasonSystemEventsListener(ISeasonEndDialogService& endDialogs,
                                              BrovanSeasonAnalyticsService* analytics = nullptr,
                                              Skills::ISkillsSystem* skills = nullptr)
        : endDialogs(endDialogs), analytics(analytics), skills(skills) {}
    explicit BrovanSeasonSystemEventsListener(Platform::DI::DiContainer& container);

    void OnSeasonStarted(Brovan::Season::SeasonController& season) override;
    void OnSeasonFinished(const Brovan::Season::SeasonModel& season) override;
    void OnPostSeasonFinished() override {}
    void OnPrizeClaimed(Brovan::Season::SeasonController& season,
                        Brovan::Season::SeasonPrizeController& prize) override;
    void OnPointsAdded(Brovan::Season::SeasonController&) override {}

private:
    ISeasonEndDialogService& endDialogs;
    BrovanSeasonAnalyticsService* analytics;
    Skills::ISkillsSystem* skills;
};

} // namespace Tamsel::Brovan::Game::Season
