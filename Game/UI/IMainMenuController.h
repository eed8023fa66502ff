#pragma once

namespace Tamsel::Brovan::Game::UI {

// The main menu's buttons and counters, as the investigations, the quests and the videos refresh them.
class IMainMenuController {
public:
    virtual ~IMainMenuController() = default;
    virtual bool IsVisible() const = 0;
    virtual void Refresh() = 0;
    // The quests button: its notice while a quest of the active group waits to be claimed.
    virtual void RefreshQuestButton() = 0;
    // The no-ads button: shown while the video service offers the no-ads perk.
    virtual void RefreshNoAdsButton() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
