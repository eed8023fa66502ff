#pragma once

#include "Game/Lawyers/Ports/ILawyersMenus.h"

namespace Tamsel::Brovan::Game::UI {

class BrovanUISystem;
class LawyerDraftMenuController;
class LawyerInfoPopupController;

// The lawyers' events as the lawyer menus answer them: a fired lawyer rebuilds the open draft's staff tab and
// label and closes the lawyer info popup; a spin lawyer's exchange refreshes the header. The loading popup as
// before these menus (the game UI's).
class LawyerMenus : public Lawyers::NoLawyersMenus {
public:
    explicit LawyerMenus(Platform::DI::DiContainer& container);

    void RefreshDraftMenu() override;
    void TryHideLawyerInfoPopup() override;
    void RefreshAllCurrencies() override;

private:
    LawyerDraftMenuController* draft = nullptr;
    LawyerInfoPopupController* infoPopup = nullptr;
    BrovanUISystem* ui = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
