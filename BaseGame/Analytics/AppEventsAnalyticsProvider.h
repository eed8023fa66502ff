#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"

#include <memory>

namespace Platform::Analytics {
class IAppEventsService;
}
namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Analytics {

struct AnalyticsSettings;

// The marketing app-events service's adapter: app activations at start and on every return to the app, and
// purchases, registrations, tutorial completions, checkouts, ratings and achievements as its standard events.
// It answers false for design, resource and level events, which are not its own.
class AppEventsAnalyticsProvider final : public IAnalyticsProvider {
public:
    AppEventsAnalyticsProvider(Platform::Analytics::IAppEventsService& service, const AnalyticsSettings& settings);
    explicit AppEventsAnalyticsProvider(Platform::DI::DiContainer& container);

    // Reports an app activation once the service is ready, starting it first when it is not.
    void Initialize() override;
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override;
    bool SendEvent(const IEvent& analyticsEvent) override;

private:
    Platform::Analytics::IAppEventsService* service;
    const AnalyticsSettings* settings;
    // The service's completion does nothing once the provider has gone.
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Tamsel::Analytics
