#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Platform/DI/Lifecycle.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Analytics {

struct AnalyticsSettings;
class AppEventsAnalyticsProvider;
class AttributionAnalyticsProvider;
class EditorAnalyticsProvider;
class ProductAnalyticsProvider;
class SecondaryAnalyticsProvider;

// The one analytics entry point: every event goes to the product-analytics and secondary services, and every
// event but a design event to the app-events and attribution services too. Nothing is sent, and every send
// answers true, while analytics are off (AnalyticsSettings). The first send initialises the providers when
// the start-up has not yet.
class AnalyticsController final : public IAnalyticsProvider {
public:
    using Interfaces = Platform::DI::InterfaceList<IAnalyticsProvider>;

    struct Providers {
        ProductAnalyticsProvider& product;
        AppEventsAnalyticsProvider& appEvents;
        AttributionAnalyticsProvider& attribution;
        SecondaryAnalyticsProvider& secondary;
        EditorAnalyticsProvider& editor;
    };

    AnalyticsController(Providers providers, const AnalyticsSettings& settings);
    explicit AnalyticsController(Platform::DI::DiContainer& container);

    // Initialises the product, app-events and secondary providers, once. The attribution provider is the
    // start-up steps' own.
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override;
    // The secondary service's answer for a design event; for any other event, the secondary and the
    // app-events services' answers together.
    bool SendEvent(const IEvent& analyticsEvent) override;

    // Starts the attribution service (once).
    void StartAttributionAnalytics();
    // The design event "64Bits" or "32Bits" (category "CPU"), to the product-analytics service alone.
    void SendArchitectureEvent();

    bool IsInitialized() const { return initialized; }
    AttributionAnalyticsProvider& AttributionProvider() { return providers.attribution; }
    ProductAnalyticsProvider& ProductProvider() { return providers.product; }

private:
    // In the order product, app events, attribution, secondary, editor.
    template <class F>
    void ForEachProvider(F&& call);

    Providers providers;
    const AnalyticsSettings* settings;
    bool initialized = false;
};

} // namespace Tamsel::Analytics
