#pragma once

namespace Tamsel::Brovan::Game::UI {

// Hears the welcome-back menu's widgets and close buttons.
class IWelcomeMenuEventsListener {
public:
    virtual ~IWelcomeMenuEventsListener() = default;
    virtual void OnVideoWatched() = 0;
    virtual void OnOfflineOfferButtonClicked() = 0;
    virtual void OnContinueButtonClicked() = 0;
};

// Hears the VIP menu's widgets and close buttons.
class IVipMenuEventsListener {
public:
    virtual ~IVipMenuEventsListener() = default;
    virtual void OnVideoFinished() = 0;
    virtual void OnNoAdsButtonClicked() = 0;
    virtual void OnDismissButtonClicked() = 0;
};

// Hears the video multiplier menu's widgets.
class IVideoMultiplierMenuEventsListener {
public:
    virtual ~IVideoMultiplierMenuEventsListener() = default;
    virtual void OnShopButtonClicked() = 0;
    virtual void OnVideoWatched() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
