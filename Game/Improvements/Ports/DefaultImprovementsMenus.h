#pragma once

#include "Game/Improvements/Ports/IImprovementsMenus.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Improvements {

// Stand-in until the menus land: the loading popup opens and closes at once (each counted) and the header's
// prestige is refreshed.
class DefaultImprovementsMenus : public IImprovementsMenus {
public:
    explicit DefaultImprovementsMenus(UI::IBrovanUISystem* ui) : ui(ui) {}
    explicit DefaultImprovementsMenus(Platform::DI::DiContainer& container);

    void ShowLoadingPopup(std::function<void()> onShown) override;
    void HideLoadingPopup(std::function<void()> onHidden) override;
    void RefreshHeaderPrestige() override;

    int PopupsShown() const { return shown; }
    int PopupsHidden() const { return hidden; }

private:
    UI::IBrovanUISystem* ui;
    int shown = 0;
    int hidden = 0;
};

} // namespace Tamsel::Brovan::Game::Improvements
