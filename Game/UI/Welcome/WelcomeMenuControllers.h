#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/IWelcomeMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Welcome/WelcomeMenus.h"
#include "Game/UI/Welcome/WelcomeMenusListeners.h"

#include <functional>
#include <map>
#include <memory>

namespace Tamsel::Brovan::Vip {
class BrovanVipController;
}

namespace Tamsel::Brovan::Game::UI {

// The welcome-back menu shown with the time away's result; its income flies to the header as "Welcome" money
// when the player goes on. Its hide listeners hear every hide, however the menu closed.
class WelcomeMenuController : public MenuController<WelcomeMenu>,
                              public IWelcomeMenuController,
                              public IWelcomeMenuEventsListener {
public:
    static constexpr const char* WIN_SOUND = "ui_win_resource";

    void Inject(Platform::DI::DiContainer& container) override;

    void SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) override;
    int AddHideListener(std::function<void()> listener) override;
    void RemoveHideListener(int id) override;
    void TryRefresh() override;
    void OnManagerHired() { TryRefresh(); }
    void OnManagerFired() { TryRefresh(); }

    void OnVideoWatched() override;
    void OnOfflineOfferButtonClicked() override;
    void OnContinueButtonClicked() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    Platform::DI::DiContainer* container = nullptr;
    std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result;
    std::map<int, std::function<void()>> hideListeners;
    int nextHideListener = 0;
    int menuHideListener = 0;
};

// The VIP menu: it keeps the waiting VIP weakly (one that has left is forgotten), pays its reward as "Vip" money
// after the video and claims it, or dismisses it when closed.
class VipMenuController : public MenuController<VipMenu>, public IVipMenuController, public IVipMenuEventsListener {
public:
    static constexpr const char* NO_ADS = "no_ads";
    static constexpr const char* PURCHASE_CONTEXT = "Vip";

    void Inject(Platform::DI::DiContainer& container) override;

    void SetData(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) override;
    void ShowMenu(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip);
    // The VIP kept, while it waits; else nothing is shown.
    void Show() override;
    std::shared_ptr<Brovan::Vip::BrovanVipController> Vip() const { return vip.lock(); }

    void OnVideoFinished() override;
    void OnNoAdsButtonClicked() override;
    void OnDismissButtonClicked() override;

protected:
    void InitializeInternal() override;

private:
    Platform::DI::DiContainer* container = nullptr;
    std::weak_ptr<Brovan::Vip::BrovanVipController> vip;
};

// The video multiplier menu: a video adds boost time; the profits manager's offer opens the shop's sales once
// this menu has hidden.
class VideoMultiplierMenuController : public MenuController<VideoMultiplierMenu>,
                                      public IVideoMultiplierMenuController,
                                      public IVideoMultiplierMenuEventsListener {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    void Show() override;
    void OnShopButtonClicked() override;
    void OnVideoWatched() override;

protected:
    void InitializeInternal() override;

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
