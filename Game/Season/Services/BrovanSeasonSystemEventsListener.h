#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonSystemEventsListener.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Season {

// The game's reactions to the seasons: the splash at the app's start follows the running season, the main menu
// and the header refresh, the end dialog is queued as the post-season begins, the season menus close as the
// season ends, claimed prizes are shown and saved, and each happening is reported to analytics.
//
// Its collaborators are looked up in the container as each happening comes (the UI and the season's facade are
// bound after the seasons); one missing is skipped.
class BrovanSeasonSystemEventsListener : public Brovan::Season::ISeasonSystemEventsListener {
public:
    explicit BrovanSeasonSystemEventsListener(Platform::DI::DiContainer& container) : container(container) {}

    // The splash becomes the season's; analytics; main menu and header refreshed.
    void OnSeasonStarted(Brovan::Season::SeasonController& season) override;
    // The end dialog queued; main menu and header refreshed; the special-case and season offer menus hidden
    // when visible; analytics.
    void OnSeasonFinished(const Brovan::Season::SeasonModel& season) override;
    // Main menu refreshed; the post-season offer menu hidden when visible; no splash of a season.
    void OnPostSeasonFinished() override;
    // For a skill every skill refreshed and the hub told; the prizes waiting shown; the main menu refreshed when
    // visible; the game saved; analytics.
    void OnPrizeClaimed(Brovan::Season::SeasonController& season,
                        Brovan::Season::SeasonPrizeController& prize) override;
    // The header and the special-case menu refreshed, each when visible.
    void OnPointsAdded(Brovan::Season::SeasonController& season) override;

private:
    void SetSplash(const std::string& id);
    void RefreshMainMenu(bool onlyWhenVisible);
    void RefreshHeader(bool onlyWhenVisible);

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Season
