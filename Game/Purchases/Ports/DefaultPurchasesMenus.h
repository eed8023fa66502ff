#pragma once

#include "Game/Purchases/Ports/IPurchasesMenus.h"

namespace Tamsel::Brovan::Game::Purchases {

// Stand-in until the menus land: the loading popup opens and closes at once.
class DefaultPurchasesMenus : public IPurchasesMenus {
public:
    void ShowLoadingPopup(std::function<void()> onShown) override {
        if (onShown) onShown();
    }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        if (onHidden) onHidden();
    }
};

} // namespace Tamsel::Brovan::Game::Purchases
