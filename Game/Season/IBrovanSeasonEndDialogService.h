#pragma once

namespace Tamsel::Brovan::Game::Season {

// The dialog shown when a season has ended.
class IBrovanSeasonEndDialogService {
public:
    virtual ~IBrovanSeasonEndDialogService() = default;
    // canDisplayDialogs: whether a cached end dialog may be shown.
    virtual void SetCanDisplayDialogs(bool canDisplay) = 0;
    // Shows a cached season-end dialog when allowed, no tutorial runs, no menu is open and no dialog is visible.
    virtual void TryShowEndDialog() = 0;
};

} // namespace Tamsel::Brovan::Game::Season
