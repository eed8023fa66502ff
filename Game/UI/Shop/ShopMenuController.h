#pragma once

#include "Game/UI/IShopMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Shop/ShopMenu.h"

namespace Tamsel::Brovan::Game::UI {

// Opens the shop on a section and refreshes it, while it is visible, when managers or builder teams change.
class ShopMenuController : public MenuController<ShopMenu>, public IShopMenuController {
public:
    void Show(eFocusTarget target) override;
    void OnManagerHired() override { TryRefresh(); }
    void OnManagerFired() override { TryRefresh(); }
    void OnBuilderCreated() override { TryRefresh(); }
    // While the shop is visible (a spin's result menu closing over it).
    void TryRefresh();
};

} // namespace Tamsel::Brovan::Game::UI
