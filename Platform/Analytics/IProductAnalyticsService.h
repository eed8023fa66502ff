#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Analytics {

class IAdImpressionFeed;

// The product-analytics service: design, store-purchase, resource, error and ad events, and its own settings'
// list of resource currencies.
class IProductAnalyticsService {
public:
    enum class FlowType { Source, Sink };
    enum class ErrorSeverity { Info, Warning, Error, Critical, Debug };
    enum class AdAction { RewardReceived };
    enum class AdType { RewardedVideo };

    // A purchase in the platform's store; the amount is in cents of the currency.
    struct StorePurchase {
        std::string store;
        std::string currency;
        int amount = 0;
        std::string itemType;
        std::string itemId;
        std::string cartType;
        std::string receipt;
        std::string signature;
    };

    virtual ~IProductAnalyticsService() = default;

    virtual void Initialize() = 0;
    // The resource currencies of the service's settings; callers may correct entries in place.
    virtual std::vector<std::string>& ResourceCurrencies() = 0;
    // The service takes the ad service's impressions from the feed from now on.
    virtual void EnableMediationImpressions(IAdImpressionFeed& feed) = 0;

    virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
    virtual void BusinessEvent(const StorePurchase& purchase) = 0;
    virtual void ResourceEvent(FlowType flow, const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId) = 0;
    virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
    virtual void AdEvent(AdAction action, AdType type, const std::string& adNetwork, const std::string& placement) = 0;
};

} // namespace Platform::Analytics
