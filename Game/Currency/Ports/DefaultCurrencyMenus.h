#pragma once

#include "Game/Currency/Ports/ICurrencyMenus.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class BrovanMenu;
class IBrovanUISystem;
class LoadingPopupController;
} // namespace Tamsel::Brovan::Game::UI

namespace Tamsel::Brovan::Game::Currency {

// Stand-in for the header's halves until the header lands (it is refreshed); the top menu, else the main menu,
// hears of changed currencies and spent gems; the game UI's loading popup hides (at once without one).
class DefaultCurrencyMenus : public ICurrencyMenus {
public:
    explicit DefaultCurrencyMenus(UI::IBrovanUISystem& ui, UI::LoadingPopupController* popup = nullptr)
        : ui(ui), popup(popup) {}
    explicit DefaultCurrencyMenus(Platform::DI::DiContainer& container);

    void RefreshHeaderCurrencies() override;
    void ShowHeaderGems() override;
    void OnCurrencyRefresh() override;
    void OnGemsSpendSuccess() override;
    void HideLoadingPopup(std::function<void()> onHidden) override;

private:
    // The game menu on top of the stack, else the main menu; none without the game's UI system.
    UI::BrovanMenu* TopMenu() const;

    UI::IBrovanUISystem& ui;
    UI::LoadingPopupController* popup;
};

} // namespace Tamsel::Brovan::Game::Currency
