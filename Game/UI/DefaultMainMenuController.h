#pragma once

#include "Game/UI/IMainMenuController.h"

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the main menu lands: shown from the start of play on, counting its refreshes.
class DefaultMainMenuController : public IMainMenuController {
public:
    bool IsVisible() const override { return visible; }
    void Refresh() override { ++refreshes; }

    bool visible = true;
    int refreshes = 0;
};

} // namespace Tamsel::Brovan::Game::UI
