#pragma once

#include "Game/Gacha/ILawyerGachaMenuController.h"
#include "Game/Gacha/Ports/IGachaLawyers.h"

#include <optional>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IGenericPopupController;
}

namespace Tamsel::Brovan::Game::Gacha {

class IGachaMenus;

// Stand-in for the spin result menu where the game UI has none (the lawyer menus bind the real one): it keeps whether
// it is shown and with which lawyer, and the player keeps or declines that lawyer through Keep and Decline.
class LawyerGachaMenuStandIn : public ILawyerGachaMenuController {
public:
    LawyerGachaMenuStandIn(IGachaLawyers& lawyers, IGachaMenus& menus, UI::IGenericPopupController& popup)
        : lawyers(lawyers), menus(menus), popup(popup) {}
    explicit LawyerGachaMenuStandIn(Platform::DI::DiContainer& container);

    // A prize whose exchange id names no hired lawyer leaves the menu closed.
    void ShowMenu(const Brovan::LawyerToken::LawyerGachaPrizeModel& prize) override;
    void OnFireLawyerSuccess() override;
    void OnFireLawyerError() override;

    // The player's two choices while the menu is shown.
    void Keep();
    void Decline();

    bool IsVisible() const { return shown.has_value(); }
    const std::optional<IGachaLawyers::SpinLawyer>& ShownLawyer() const { return shown; }

private:
    IGachaLawyers& lawyers;
    IGachaMenus& menus;
    UI::IGenericPopupController& popup;
    std::optional<IGachaLawyers::SpinLawyer> shown;
};

} // namespace Tamsel::Brovan::Game::Gacha
