#pragma once

#include "Game/Currency/Ports/ICurrencyMenus.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Currency {

// Stand-in until the menus land: the header is refreshed, there is no top menu to tell, and the loading popup
// hides at once.
class DefaultCurrencyMenus : public ICurrencyMenus {
public:
    explicit DefaultCurrencyMenus(UI::IBrovanUISystem& ui) : ui(ui) {}
    explicit DefaultCurrencyMenus(Platform::DI::DiContainer& container);

    void RefreshHeaderCurrencies() override;
    void ShowHeaderGems() override;
    void OnCurrencyRefresh() override {}
    void OnGemsSpendSuccess() override {}
    void HideLoadingPopup(std::function<void()> onHidden) override {
        if (onHidden) onHidden();
    }

private:
    UI::IBrovanUISystem& ui;
};

} // namespace Tamsel::Brovan::Game::Currency
