#pragma once

namespace Tamsel::Brovan::Game::Marketing {

// The marketing menu as marketing reaches it.
class IMarketingMenu {
public:
    virtual ~IMarketingMenu() = default;
    // Refreshes the menu when it is visible.
    virtual void TryRefresh() = 0;
};

// Until the menus land: there is none to refresh.
class NoMarketingMenu : public IMarketingMenu {
public:
    void TryRefresh() override {}
};

} // namespace Tamsel::Brovan::Game::Marketing
