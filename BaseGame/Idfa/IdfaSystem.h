#pragma once

#include <functional>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Game::Idfa {

// The device's advertising-tracking permission. This platform asks for none: the menu is never due, and a
// request to show it answers at once.
class IdfaSystem {
public:
    using Callback = std::function<void()>;

    void Inject(Platform::DI::DiContainer& container);
    void InjectDependencies(Analytics::IAnalyticsProvider* analytics) { _analytics = analytics; }

    bool AdvertisingTrackingEnabled = true;
    bool AdvertisingTrackingPending = false;

    bool ShouldShowMenu() const { return false; }
    // Calls `callback` at once.
    void ShowMenu(bool showPrevious, Callback callback);
    // The confirmation menu's OK: hides it and calls the stored callback.
    void OnMenuOk();

    Analytics::IAnalyticsProvider* analytics() const { return _analytics; }

private:
    Analytics::IAnalyticsProvider* _analytics = nullptr;
    Callback _callback;
};

} // namespace Tamsel::Game::Idfa
