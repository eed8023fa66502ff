#pragma once

#include "Game/Season/ISeasonEndDialogService.h"

namespace Tamsel::Brovan::Game::Season {

// Stand-in where the season services are not installed: there is never a dialog to show.
class DefaultBrovanSeasonEndDialogService : public ISeasonEndDialogService {
public:
    void AddEndDialogToCache(const Brovan::Season::SeasonModel&) override {}
    void TryShowEndDialog() override {}
    void EnableEndDialogDisplay() override {}
};

} // namespace Tamsel::Brovan::Game::Season
