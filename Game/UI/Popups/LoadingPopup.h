#pragma once

#include "Game/UI/BrovanMenu.h"

namespace Tamsel::Brovan::Game::UI {

// The cover of a server exchange the player waits for: it leaves the main menu as it is, and neither a close
// button nor the back key dismisses it; only the code that showed it hides it.
class LoadingPopup : public BrovanMenu {
public:
    static void DescribeFields(Platform::Fields::Fields<LoadingPopup>& f) { BrovanMenu::DescribeFields(f); }

    bool ShouldShowMainMenuOnHide() const override { return false; }
    bool ShouldHideMainMenuOnShow() const override { return false; }
    void OnCloseButtonClicked() override {}
};

} // namespace Tamsel::Brovan::Game::UI
