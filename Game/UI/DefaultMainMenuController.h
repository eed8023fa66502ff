#pragma once

#include "Game/UI/IMainMenuController.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the main menu lands: shown from the start of play on, counting its refreshes; its quests
// button asks the quests whether a quest waits to be claimed, its no-ads button the video service whether the
// no-ads offer shows.
class DefaultMainMenuController : public IMainMenuController {
public:
    void Inject(Platform::DI::DiContainer& c) { container = &c; }

    bool IsVisible() const override { return visible; }
    void Refresh() override {
        ++refreshes;
        RefreshQuestButton();
        RefreshNoAdsButton();
    }
    void RefreshQuestButton() override;
    void RefreshNoAdsButton() override;

    bool visible = true;
    int refreshes = 0;
    int questButtonRefreshes = 0;
    // The quests button's notice, as its last refresh left it.
    bool questCompleted = false;
    int noAdsButtonRefreshes = 0;
    // The no-ads button, as its last refresh left it.
    bool noAdsButtonShown = false;

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
