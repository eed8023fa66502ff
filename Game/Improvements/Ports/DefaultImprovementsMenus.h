#pragma once

#include "Game/Improvements/Ports/IImprovementsMenus.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
class LoadingPopupController;
} // namespace Tamsel::Brovan::Game::UI

namespace Tamsel::Brovan::Game::Improvements {

// Stand-in until the menus land: the game UI's loading popup (at once without one) opens and closes, each counted,
// and the header's prestige is refreshed.
class DefaultImprovementsMenus : public IImprovementsMenus {
public:
    explicit DefaultImprovementsMenus(UI::IBrovanUISystem* ui, UI::LoadingPopupController* popup = nullptr)
        : ui(ui), popup(popup) {}
    explicit DefaultImprovementsMenus(Platform::DI::DiContainer& container);

    void ShowLoadingPopup(std::function<void()> onShown) override;
    void HideLoadingPopup(std::function<void()> onHidden) override;
    void RefreshHeaderPrestige() override;

    int PopupsShown() const { return shown; }
    int PopupsHidden() const { return hidden; }

private:
    UI::IBrovanUISystem* ui;
    UI::LoadingPopupController* popup;
    int shown = 0;
    int hidden = 0;
};

} // namespace Tamsel::Brovan::Game::Improvements
