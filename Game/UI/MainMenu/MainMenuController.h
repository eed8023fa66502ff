/*
 * Hands calls from other features on to the main menu in the scene, so callers need not know
 * whether that menu still exists. The plain calls share one helper that takes the menu's method as
 * a pointer. With no menu left a call does nothing.
 */
#pragma once

#include "Game/UI/IMainMenuController.h"
#include "Game/UI/MainMenu/BrovanMainMenu.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Game::UI {

// The main menu as the features reach it: each refresh goes to the scene's menu while it lives.
class MainMenuController : public IMainMenuController {
public:
    explicit MainMenuController(BrovanMainMenu& menu) : menu(&menu) {}

    bool IsVisible() const override;
    void Refresh() override { Call(&BrovanMainMenu::Refresh); }
    void RefreshQuestButton() override { Call(&BrovanMainMenu::RefreshQuestButton); }
    void RefreshNoAdsButton() override;
    void RefreshEnergyBar() override { Call(&BrovanMainMenu::RefreshEnergyBar); }
    void RefreshInvestigationsButton() override { Call(&BrovanMainMenu::RefreshInvestigationsButton); }
    void RefreshSalesWidget() override { Call(&BrovanMainMenu::RefreshSalesWidget); }
    void RefreshAlerts() override { Call(&BrovanMainMenu::RefreshAlerts); }
    void ShowVipButton() override { Call(&BrovanMainMenu::ShowVipButton); }
    void HideVipButton() override { Call(&BrovanMainMenu::HideVipButton); }
    void HideBottomContent() override;
    void ShowBottomContent() override;

private:
    // Looks the menu up afresh each time, since it can go between two calls; a null result drops
    // the call without a word to the caller.
    void Call(void (BrovanMainMenu::*refresh)()) {
        if (BrovanMainMenu* found = menu.Get()) (found->*refresh)();
    }

    Platform::Engine::Ref<BrovanMainMenu> menu;
};

} // namespace Tamsel::Brovan::Game::UI
