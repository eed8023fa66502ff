#pragma once

#include "Game/Season/ISeasonMenus.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

class BrovanUISystem;
class SeasonPrizeMenuController;
class SpecialCaseMenuController;

// The season's menus on the canvas, as the season asks for them: the special-case menu (set up, claiming,
// refreshed, hidden), the prize menu over the claim queue, the two offer menus, the shop on its sales and the
// purchase error popup. Each controller is looked up when first needed: they are bound with the UI's scene.
class SeasonMenus : public Season::ISeasonMenus {
public:
    explicit SeasonMenus(Platform::DI::DiContainer& container) : container(container) {}

    bool IsAnyMenuOpen() const override;
    bool IsTopMenuPrizeOrSpecialCase() const override;
    void ShowPurchaseErrorPopup() override;
    bool IsSpecialCaseMenuVisible() const override;
    bool IsSpecialCaseMenuClaiming() const override;
    bool IsPrizeMenuVisible() const override;
    bool IsSeasonOfferMenuVisible() const override;
    bool IsPostSeasonOfferMenuVisible() const override;
    void ShowSpecialCaseMenu() override;
    void ShowSpecialCaseMenuClaiming(std::function<void()> onClaimPlayed) override;
    void RefreshSpecialCaseMenu() override;
    void HideSpecialCaseMenu() override;
    void ShowPrizeMenu(Season::PendingPrizes& pending) override;
    void HideSeasonOfferMenu() override;
    void HidePostSeasonOfferMenu() override;
    void ShowShopOnSales(std::function<void()> onHide) override;

private:
    BrovanUISystem* Ui() const;
    SpecialCaseMenuController* SpecialCase() const;
    SeasonPrizeMenuController* Prizes() const;

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::UI
