#pragma once

#include "Game/Marketing/IMarketingMenu.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Marketing/MarketingMenu.h"

namespace Tamsel::Brovan::Game::UI {

// Opens the marketing menu refreshed, from the main menu and the running campaign's widget; marketing's
// events refresh it while it is shown.
class MarketingMenuController : public MenuController<MarketingMenu>,
                                public IMarketingMenuController,
                                public Marketing::IMarketingMenu {
public:
    void Show() override;
    void TryRefresh() override;
};

} // namespace Tamsel::Brovan::Game::UI
