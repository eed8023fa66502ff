#pragma once

namespace Tamsel::Brovan::Season {
class SeasonModel;
}

namespace Tamsel::Brovan::Game::Season {

// The dialog that closes a season: queued when its post-season begins, played when nothing else is on screen.
class ISeasonEndDialogService {
public:
    virtual ~ISeasonEndDialogService() = default;
    // Queues the season's win dialog when its case was won, else its lose dialog, and tries to show it.
    virtual void AddEndDialogToCache(const Brovan::Season::SeasonModel& season) = 0;
    // Plays the first queued dialog once allowed, when no tutorial runs, no menu is open and no dialog is
    // visible; the next one follows when it ends.
    virtual void TryShowEndDialog() = 0;
    // Allows the dialogs from now on, and tries to show one.
    virtual void EnableEndDialogDisplay() = 0;
};

} // namespace Tamsel::Brovan::Game::Season
