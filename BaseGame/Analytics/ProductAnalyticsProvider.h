#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"

#include <cstddef>
#include <string_view>

namespace Platform::Analytics {
class IAdImpressionFeed;
class IProductAnalyticsService;
} // namespace Platform::Analytics
namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Analytics {

struct AnalyticsSettings;

// The product-analytics service's adapter: design events named by their categories and name, store
// purchases in cents, resource flows, errors with their severity, and rewarded-video steps as design events
// (a video seen also as an ad event). Other events are not its own. Every send answers true.
class ProductAnalyticsProvider final : public IAnalyticsProvider {
public:
    // The store that the purchases are made in.
    static constexpr std::string_view Store = "GooglePlay";
    // Error messages longer than this are cut to one character less.
    static constexpr std::size_t MaxErrorCharacters = 8192;

    ProductAnalyticsProvider(Platform::Analytics::IProductAnalyticsService& service, const AnalyticsSettings& settings,
                             Platform::Analytics::IAdImpressionFeed* impressions = nullptr);
    explicit ProductAnalyticsProvider(Platform::DI::DiContainer& container);

    // Starts the service and has it take the ad impressions.
    void Initialize() override;
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const IEvent& analyticsEvent) override;

private:
    Platform::Analytics::IProductAnalyticsService* service;
    const AnalyticsSettings* settings;
    Platform::Analytics::IAdImpressionFeed* impressions;
};

} // namespace Tamsel::Analytics
