#pragma once

#include <functional>

namespace Tamsel::Brovan::Game::UI {

// The post-season offer menu.
class IPostSeasonOfferMenuController {
public:
    virtual ~IPostSeasonOfferMenuController() = default;
    // onClose is called once the menu has been closed.
    virtual void ShowMenu(std::function<void()> onClose) = 0;
    virtual bool IsVisible() const { return false; }
    // Hides it when shown (its close callback then runs).
    virtual void Hide() {}
};

} // namespace Tamsel::Brovan::Game::UI
