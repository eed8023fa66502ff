#pragma once

namespace Tamsel::Brovan::Game::UI {

// The main menu's buttons and counters, as the investigations and the quests refresh them.
class IMainMenuController {
public:
    virtual ~IMainMenuController() = default;
    virtual bool IsVisible() const = 0;
    virtual void Refresh() = 0;
    // The quests button: its notice while a quest of the active group waits to be claimed.
    virtual void RefreshQuestButton() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
