#pragma once

#include <functional>
#include <memory>

namespace Tamsel::Brovan::Vip {
class BrovanVipController;
}

namespace Tamsel::Brovan::Game::UI {

class IBrovanHeader;
class IPostSeasonOfferMenuController;
class ISalesMenuController;
class ISeasonOfferMenuController;
class IWelcomeMenuController;

// The game's UI system: the menu stack, the main menu, the header, and the menu controllers it holds.
class IBrovanUISystem {
public:
    virtual ~IBrovanUISystem() = default;
    // Creates the menu stack, adjusts for the screen notch, initialises every menu and hides it at once.
    virtual void Initialize() = 0;
    // Ticks the visible menus (and handles the back key).
    virtual void Tick(float deltaTime) = 0;
    // Disposes the menus and clears the stack.
    virtual void Dispose() = 0;
    // When the main menu is not visible, shows it and calls onFinished once it has appeared; when it is
    // visible, calls onFinished at once.
    virtual void ShowMainMenu(std::function<void()> onFinished) = 0;
    // Hands the VIP that has become available to the VIP menu, which keeps it only while it is in play, and
    // shows the main menu's VIP button.
    virtual void ShowVipButton(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) = 0;
    // Hides the main menu's VIP button.
    virtual void HideVipButton() = 0;

    virtual IBrovanHeader& Header() = 0;
    virtual IWelcomeMenuController& WelcomeMenuController() = 0;
    virtual ISalesMenuController& SalesMenuController() = 0;
    virtual ISeasonOfferMenuController& SeasonOfferMenuController() = 0;
    virtual IPostSeasonOfferMenuController& PostSeasonOfferMenuController() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
