#pragma once

#include "Game/Season/IBrovanSeasonEndDialogService.h"

namespace Tamsel::Brovan::Game::Season {

// Stand-in until the season dialogs land: there is never one to show.
class DefaultBrovanSeasonEndDialogService : public IBrovanSeasonEndDialogService {
public:
    void SetCanDisplayDialogs(bool) override {}
    void TryShowEndDialog() override {}
};

} // namespace Tamsel::Brovan::Game::Season
