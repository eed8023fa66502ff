#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"

#include <functional>

namespace Platform::Analytics {
class ISecondaryAnalyticsService;
}
namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Video::Consent {
class IConsentService;
}

namespace Tamsel::Analytics {

// The secondary analytics service's adapter: consent from the platform's consent form, store purchases,
// rewarded-video steps, tutorial completions and ad revenue as named events. It refuses events (false) until
// it is initialised; a failure of the service is logged and answered false.
class SecondaryAnalyticsProvider final : public IAnalyticsProvider {
public:
    // The consent service is looked up when the provider initialises: it may be bound after the analytics.
    using ConsentLookup = std::function<const Video::Consent::IConsentService*()>;

    SecondaryAnalyticsProvider(Platform::Analytics::ISecondaryAnalyticsService& service, ConsentLookup consent);
    explicit SecondaryAnalyticsProvider(Platform::DI::DiContainer& container);

    // Grants the service's four kinds of storage when consent was obtained, and denies them otherwise.
    void Initialize() override;
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const IEvent& analyticsEvent) override;

    bool IsInitialized() const { return initialized; }

private:
    Platform::Analytics::ISecondaryAnalyticsService* service;
    ConsentLookup consent;
    bool initialized = false;
};

} // namespace Tamsel::Analytics
