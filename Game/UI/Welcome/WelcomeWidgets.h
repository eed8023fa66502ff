/*
 * Declares the widgets that the welcome-back, VIP and video multiplier menus are made of. They
 * share a base that keeps the injected container and gives empty lifecycle hooks, which a widget
 * overrides only if it has a button to manage. An owner injects the container, sets the listener
 * and data, and then calls Refresh to draw. Clicks and watched videos travel back through the
 * listener interfaces, so the widgets need not know the menus' controllers. Scene references are
 * filled through the field descriptions, where the buttons are required and the labels, images and
 * tabs are not.
 */
#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Buttons/VideoButton.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>

namespace Tamsel::Away {
// A forward declaration is enough here because the widgets hold the result through a shared
// pointer; the source file includes the full type to read the balance.
class IAwaySimulationResult;
}

namespace Tamsel::Brovan::Game::UI {

class IWelcomeMenuEventsListener;
class IVipMenuEventsListener;
class IVideoMultiplierMenuEventsListener;

// A widget whose services are looked up when used: some are bound with systems injected after the UI.
class InjectedWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    // Keeps a plain pointer without owning the container, which must therefore outlive the
    // widget's use of it. No service is resolved yet, so injection does not depend on the order in
    // which services are bound.
    void Inject(Platform::DI::DiContainer& c) override { container = &c; }

protected:
    // Gives null before injection or when the service cannot be resolved, so test the result at
    // each use.
    template <class T>
    T* Find() const;
    // Empty defaults let a widget without buttons, such as the vault's, leave the lifecycle alone.
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

    Platform::DI::DiContainer* container = nullptr;
};

// The money earned away, doubled once its "WELCOME_BACK_X2" video is watched; it shows whether paying it keeps
// the money within the vault's capacity.
class OfflineIncomeWidget : public InjectedWidget {
public:
    static constexpr double VIDEO_MULTIPLIER = 2.0;
    // Handed to the video button right after it is initialized, to tell this video from those of
    // the other widgets.
    static constexpr const char* VIDEO_CONTEXT = "WELCOME_BACK_X2";

    Platform::Engine::Ref<Platform::Engine::SceneObject> incomeWithinLimitVersion;
    Platform::Engine::Ref<Platform::Engine::SceneObject> incomeOutOfLimitVersion;
    Platform::Engine::Ref<Platform::UI::Text> _incomeAmountLabel;
    Platform::Engine::Ref<VideoButton> _videoButton;

    static void DescribeFields(Platform::Fields::Fields<OfflineIncomeWidget>& f) {
        f("incomeWithinLimitVersion", &OfflineIncomeWidget::incomeWithinLimitVersion);
        f("incomeOutOfLimitVersion", &OfflineIncomeWidget::incomeOutOfLimitVersion);
        f("_incomeAmountLabel", &OfflineIncomeWidget::_incomeAmountLabel);
        f("_videoButton", &OfflineIncomeWidget::_videoButton).Required();
    }

    // The listener is not owned and must stay alive while it is set. The video handler reads the
    // member when it fires, so the listener may be set or replaced after subscribing; with null
    // the event is dropped.
    void SetListener(IWelcomeMenuEventsListener* l) { listener = l; }
    void SetData(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result);
    void PreShow();
    void Refresh();
    // The figure from the last Refresh, 0 before the first. It does not follow a later change of
    // data or multiplier by itself, so refresh before relying on it.
    double IncomeAmount() const { return incomeAmount; }
    // A factor set from outside, with 1.0 meaning no bonus. SetData puts it back to 1.0, and a new
    // value takes effect at the next Refresh.
    double AddedManagerIncomeMultiplier = 1.0;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IWelcomeMenuEventsListener* listener = nullptr;
    std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result;
    double incomeAmount = 0.0;
    // The id returned when the video handler is added, 0 while there is none.
    int videoListener = 0;
};

// The money vault's fill: "+ amount / limit" and its slider.
class VaultInfoWidget : public InjectedWidget {
public:
    Platform::Engine::Ref<Platform::UI::Text> _vaultAmountLabel;
    Platform::Engine::Ref<Platform::UI::Slider> _vaultSlider;
    Platform::Engine::Ref<Platform::UI::Image> _vaultFillImage;
    // Image names given to the fill's sprite: this one while the amount is below the limit, the
    // next one otherwise.
    std::string _vaultFillImagePositiveName;
    std::string _vaultFillImageNegativeName;

    static void DescribeFields(Platform::Fields::Fields<VaultInfoWidget>& f) {
        f("_vaultAmountLabel", &VaultInfoWidget::_vaultAmountLabel);
        f("_vaultSlider", &VaultInfoWidget::_vaultSlider);
        f("_vaultFillImage", &VaultInfoWidget::_vaultFillImage);
        f("_vaultFillImagePositiveName", &VaultInfoWidget::_vaultFillImagePositiveName);
        f("_vaultFillImageNegativeName", &VaultInfoWidget::_vaultFillImageNegativeName);
    }

    void SetData(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result);
    void Refresh();
    // Asks the money controller on each call instead of keeping a copy, so it can differ from what
    // the last Refresh drew.
    double VaultAmount() const;
    double VaultLimit() const;

private:
    std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result;
};

// The button to the shop's sales, there while a "Capacity" manager can still be had.
class OfflineOfferWidget : public InjectedWidget {
public:
    // The manager type that Refresh asks about; the offer disappears once all managers of this
    // type are held.
    static constexpr const char* CAPACITY = "Capacity";

    Platform::Engine::Ref<Core::UI::ButtonBase> _offerButton;

    static void DescribeFields(Platform::Fields::Fields<OfflineOfferWidget>& f) {
        f("_offerButton", &OfflineOfferWidget::_offerButton).Required();
    }

    void SetListener(IWelcomeMenuEventsListener* l) { listener = l; }
    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IWelcomeMenuEventsListener* listener = nullptr;
};

// The VIP's reward, paid after its "VIP" video.
class ExtraCurrencyWidget : public InjectedWidget {
public:
    static constexpr const char* VIDEO_CONTEXT = "VIP";

    Platform::Engine::Ref<Platform::UI::Text> _extraCurrencyAmount;
    Platform::Engine::Ref<VideoButton> _videoButton;

    static void DescribeFields(Platform::Fields::Fields<ExtraCurrencyWidget>& f) {
        f("_extraCurrencyAmount", &ExtraCurrencyWidget::_extraCurrencyAmount);
        f("_videoButton", &ExtraCurrencyWidget::_videoButton).Required();
    }

    void SetListener(IVipMenuEventsListener* l) { listener = l; }
    // A new reward starts with its video not watched.
    void SetMoneyReward(double reward);
    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IVipMenuEventsListener* listener = nullptr;
    int videoListener = 0;
};

// The no-ads purchase, there while the video service offers it.
class NoAdsOfferWidget : public InjectedWidget {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> _noAdsButton;

    static void DescribeFields(Platform::Fields::Fields<NoAdsOfferWidget>& f) {
        f("_noAdsButton", &NoAdsOfferWidget::_noAdsButton).Required();
    }

    void SetListener(IVipMenuEventsListener* l) { listener = l; }
    // Shows or hides the whole widget by what the video service reports at that moment, so call it
    // again when that may have changed.
    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IVipMenuEventsListener* listener = nullptr;
};

// The timed profit boost: its description, the time left as a bar and a text, and the "MULTIPLIER" video that
// adds to it.
class VideoMultiplierWidget : public InjectedWidget {
public:
    static constexpr const char* VIDEO_CONTEXT = "MULTIPLIER";

    Platform::Engine::Ref<VideoButton> _videoButton;
    Platform::Engine::Ref<Platform::UI::Image> _timeFillImage;
    Platform::Engine::Ref<Platform::UI::Text> _timeLabel;
    Platform::Engine::Ref<Platform::UI::Text> _description;

    static void DescribeFields(Platform::Fields::Fields<VideoMultiplierWidget>& f) {
        f("_videoButton", &VideoMultiplierWidget::_videoButton).Required();
        f("_timeFillImage", &VideoMultiplierWidget::_timeFillImage);
        f("_timeLabel", &VideoMultiplierWidget::_timeLabel);
        f("_description", &VideoMultiplierWidget::_description);
    }

    void SetListener(IVideoMultiplierMenuEventsListener* l) { listener = l; }
    void Refresh();
    // The part of Refresh that changes with time, kept apart so that ticks and watched videos can
    // redraw it without building the description again.
    void RefreshTimers();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    // The elapsed time is ignored because the remaining time comes from the profits service, so no
    // countdown here can drift from it.
    void TickInternal(float) override { RefreshTimers(); }

private:
    void RefreshDescription();

    IVideoMultiplierMenuEventsListener* listener = nullptr;
    int videoListener = 0;
};

// The profits manager's offer, or a hired tab once a "Profits" manager is held.
class ProfitsManagerOfferWidget : public InjectedWidget {
public:
    // The manager type counted in Refresh; one unlocked manager of it is enough to replace the
    // offer.
    static constexpr const char* PROFITS = "Profits";

    Platform::Engine::Ref<Platform::UI::Text> _bonusLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> _offerButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _hiredTab;

    static void DescribeFields(Platform::Fields::Fields<ProfitsManagerOfferWidget>& f) {
        f("_bonusLabel", &ProfitsManagerOfferWidget::_bonusLabel);
        f("_offerButton", &ProfitsManagerOfferWidget::_offerButton).Required();
        f("_hiredTab", &ProfitsManagerOfferWidget::_hiredTab);
    }

    void SetListener(IVideoMultiplierMenuEventsListener* l) { listener = l; }
    void Refresh();
    // The answer found by the last Refresh, false before the first; a manager hired since then is
    // not seen until the next one.
    bool HasProfitsManager() const { return hasProfitsManager; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IVideoMultiplierMenuEventsListener* listener = nullptr;
    bool hasProfitsManager = false;
};

} // namespace Tamsel::Brovan::Game::UI
