/*
 * Passes analytics calls on to five providers. User id, currency code and resume go to all of
 * them, while events are routed by type and held back when the settings turn analytics off. The
 * first event initializes the providers if nobody has done so yet.
 */
#include "BaseGame/Analytics/AnalyticsController.h"

#include "BaseGame/Analytics/AnalyticsSettings.h"
#include "BaseGame/Analytics/AppEventsAnalyticsProvider.h"
#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"
#include "BaseGame/Analytics/EditorAnalyticsProvider.h"
#include "BaseGame/Analytics/ProductAnalyticsProvider.h"
#include "BaseGame/Analytics/SecondaryAnalyticsProvider.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Analytics {

// Keeps only a pointer to the settings, so they must outlive the controller; SendEvent asks them
// anew for each event.
AnalyticsController::AnalyticsController(Providers providers, const AnalyticsSettings& settings)
    : providers(providers), settings(&settings) {}

AnalyticsController::AnalyticsController(Platform::DI::DiContainer& container)
    : AnalyticsController(
          Providers{container.Resolve<ProductAnalyticsProvider>(), container.Resolve<AppEventsAnalyticsProvider>(),
                    container.Resolve<AttributionAnalyticsProvider>(), container.Resolve<SecondaryAnalyticsProvider>(),
                    container.Resolve<EditorAnalyticsProvider>()},
          container.Resolve<AnalyticsSettings>()) {}

// The casts give the callable one static type for all five, called in this fixed order.
template <class F>
void AnalyticsController::ForEachProvider(F&& call) {
    call(static_cast<IAnalyticsProvider&>(providers.product));
    call(static_cast<IAnalyticsProvider&>(providers.appEvents));
    call(static_cast<IAnalyticsProvider&>(providers.attribution));
    call(static_cast<IAnalyticsProvider&>(providers.secondary));
    call(static_cast<IAnalyticsProvider&>(providers.editor));
}

// Repeated calls do nothing. Attribution is not started here but through
// StartAttributionAnalytics.
void AnalyticsController::Initialize() {
    if (initialized) return;
    providers.product.Initialize();
    providers.appEvents.Initialize();
    providers.secondary.Initialize();
    initialized = true;
}

void AnalyticsController::SetUserId(const std::string& userId) {
    ForEachProvider([&](IAnalyticsProvider& provider) { provider.SetUserId(userId); });
}

void AnalyticsController::SetCurrencyCode(const std::string& currencyCode) {
    ForEachProvider([&](IAnalyticsProvider& provider) { provider.SetCurrencyCode(currencyCode); });
}

void AnalyticsController::Resume() {
    ForEachProvider([](IAnalyticsProvider& provider) { provider.Resume(); });
}

bool AnalyticsController::SendEvent(const IEvent& e) {
    if (!initialized) Initialize();
    // An event dropped because analytics is off counts as success.
    if (!settings->AnalyticsEnabled()) return true;
    providers.product.SendEvent(e);
    const bool secondary = providers.secondary.SendEvent(e);
    // Design events stop here, so app events and attribution never get them from this method.
    if (dynamic_cast<const DesignEvent*>(&e)) return secondary;
    const bool appEvents = providers.appEvents.SendEvent(e);
    providers.attribution.SendEvent(e);
    // Both results were stored first, so a failure in one provider does not keep the event from
    // the other. The product and attribution results are not reported.
    return secondary && appEvents;
}

void AnalyticsController::StartAttributionAnalytics() { providers.attribution.StartAnalytics(); }

void AnalyticsController::SendArchitectureEvent() {
    // Pointer size tells the bitness of the running build, not of the processor: a 32-bit build on
    // a 64-bit device sends "32Bits".
    providers.product.SendEvent(DesignEvent(sizeof(void*) == 8 ? "64Bits" : "32Bits", {}, {"CPU"}));
}

} // namespace Tamsel::Analytics
