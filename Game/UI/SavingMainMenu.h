#pragma once

#include "Game/UI/BrovanMenu.h"

namespace Tamsel::Brovan::Game {
class IGameSaver;
}

namespace Tamsel::Brovan::Game::UI {

// The heads-up display until the game's main menu sits on it: an empty menu that saves the game (without
// forcing a remote save) each time it starts to show, as the player returns to the city.
class SavingMainMenu : public BrovanMenu {
public:
    IGameSaver* gameSaver = nullptr;

    static void DescribeFields(Platform::Fields::Fields<SavingMainMenu>& f) { BrovanMenu::DescribeFields(f); }

    void Inject(Platform::DI::DiContainer& container) override;
    // The HUD comes and goes without the popups' sounds.
    bool PlaySound() const override { return false; }

protected:
    void PreShow() override;
};

} // namespace Tamsel::Brovan::Game::UI
