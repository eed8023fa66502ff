#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Welcome/WelcomeWidgets.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class World;
}
namespace Tamsel::Away {
class IAwaySimulationResult;
}

namespace Tamsel::Brovan::Game::UI {

class IWelcomeMenuEventsListener;
class IVipMenuEventsListener;
class IVideoMultiplierMenuEventsListener;

// The money earned while the player was away, doubled after a rewarded video and paid when the player goes on,
// by either close button (once per showing); the vault's fill, and the capacity managers' offer.
class WelcomeMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<OfflineIncomeWidget> offlineIncomeWidget;
    Platform::Engine::Ref<VaultInfoWidget> vaultInfoWidget;
    Platform::Engine::Ref<OfflineOfferWidget> offlineOfferWidget;
    Platform::Engine::Ref<Platform::UI::Image> tiledBackground;
    // The texts of the rows UI_WELCOME_BACK_TITLE, UI_WELCOME_BACK_DESC, UI_WELCOME_OFFLINE_OFFER, UI_CONTINUE.
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Text> offerLabel;
    Platform::Engine::Ref<Platform::UI::Text> continueLabel;

    static void DescribeFields(Platform::Fields::Fields<WelcomeMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("offlineIncomeWidget", &WelcomeMenu::offlineIncomeWidget).Required();
        f("vaultInfoWidget", &WelcomeMenu::vaultInfoWidget).Required();
        f("offlineOfferWidget", &WelcomeMenu::offlineOfferWidget).Required();
        f("tiledBackground", &WelcomeMenu::tiledBackground);
        f("titleLabel", &WelcomeMenu::titleLabel);
        f("descriptionLabel", &WelcomeMenu::descriptionLabel);
        f("offerLabel", &WelcomeMenu::offerLabel);
        f("continueLabel", &WelcomeMenu::continueLabel);
    }

    // Its controller, which outlives it.
    void SetListener(IWelcomeMenuEventsListener* controller);
    void SetData(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result);
    void Refresh();
    double IncomeAmount() const;
    bool ShouldShowMainMenuOnHide() const override { return false; }

    // The menu on top of the game's menus, its show played, its close button there to tap; null otherwise.
    static WelcomeMenu* Waiting(const Platform::Engine::World& world);
    // A player going on: the tap's outcome on its close button when the menu waits, else empty.
    static std::string TapCloseIfWaiting(Platform::Engine::World& world);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

private:
    void OnClosed();

    IWelcomeMenuEventsListener* listener = nullptr;
    int closeListener = 0;
    int closeAltListener = 0;
    // The income is paid once per showing, whichever way the menu closes.
    bool paid = false;
};

// The waiting VIP's reward, paid after a rewarded video; the no-ads offer while it is on; a close sends the VIP
// away.
class VipMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<NoAdsOfferWidget> noAdsOfferWidget;
    Platform::Engine::Ref<ExtraCurrencyWidget> extraCurrencyWidget;
    // The texts of the rows UI_VIP_TITLE, UI_VIP_DESC, UI_VIP_NO_ADS, UI_VIP_DISMISS.
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Text> noAdsLabel;
    Platform::Engine::Ref<Platform::UI::Text> dismissLabel;

    static void DescribeFields(Platform::Fields::Fields<VipMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("noAdsOfferWidget", &VipMenu::noAdsOfferWidget).Required();
        f("extraCurrencyWidget", &VipMenu::extraCurrencyWidget).Required();
        f("titleLabel", &VipMenu::titleLabel);
        f("descriptionLabel", &VipMenu::descriptionLabel);
        f("noAdsLabel", &VipMenu::noAdsLabel);
        f("dismissLabel", &VipMenu::dismissLabel);
    }

    void SetListener(IVipMenuEventsListener* controller);
    void SetMoneyReward(double reward);
    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void PreShow() override;

private:
    IVipMenuEventsListener* listener = nullptr;
    int closeListener = 0;
    int closeAltListener = 0;
};

// The timed profit boost sold for rewarded videos: its bonus and limit, the time left, the profits manager's and
// the capacity managers' offers.
class VideoMultiplierMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<OfflineOfferWidget> offlineOfferWidget;
    Platform::Engine::Ref<VideoMultiplierWidget> videoMultiplierWidget;
    Platform::Engine::Ref<ProfitsManagerOfferWidget> profitsManagerOfferWidget;
    Platform::Engine::Ref<Platform::UI::Text> percentageLabel;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;
    // The texts of the rows UI_VIDEO_MULTIPLIER_TITLE and UI_WELCOME_OFFLINE_OFFER.
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> offerLabel;

    static void DescribeFields(Platform::Fields::Fields<VideoMultiplierMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("offlineOfferWidget", &VideoMultiplierMenu::offlineOfferWidget);
        f("videoMultiplierWidget", &VideoMultiplierMenu::videoMultiplierWidget).Required();
        f("profitsManagerOfferWidget", &VideoMultiplierMenu::profitsManagerOfferWidget);
        f("percentageLabel", &VideoMultiplierMenu::percentageLabel);
        f("timeLabel", &VideoMultiplierMenu::timeLabel);
        f("titleLabel", &VideoMultiplierMenu::titleLabel);
        f("offerLabel", &VideoMultiplierMenu::offerLabel);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    // The offline offer reports to the welcome-back menu's listener.
    void SetListeners(IVideoMultiplierMenuEventsListener* controller, IWelcomeMenuEventsListener* welcome);
    void Refresh();
    // The hours of a limit in seconds, in the shortest general form ("1", "0.5", "1.25").
    static std::string Hours(float limitSeconds);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void PreShow() override;

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
