#pragma once

#include "Platform/Analytics/CallLog.h"
#include "Platform/Analytics/IProductAnalyticsService.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Analytics {

// The product-analytics service of a desktop: every call, and every impression of the feed it was given,
// written to its log ("product" in the data folder's analytics/); nothing is sent anywhere.
class LocalProductAnalyticsService : public IProductAnalyticsService {
public:
    static constexpr const char* ServiceName = "product";

    LocalProductAnalyticsService(std::unique_ptr<CallLog> log, std::vector<std::string> resourceCurrencies);
    // Writing to analytics/product.jsonl in the app's data folder.
    explicit LocalProductAnalyticsService(std::vector<std::string> resourceCurrencies);

    void Initialize() override;
    std::vector<std::string>& ResourceCurrencies() override { return currencies; }
    void EnableMediationImpressions(IAdImpressionFeed& feed) override;

    void DesignEvent(const std::string& name, std::optional<float> value) override;
    void BusinessEvent(const StorePurchase& purchase) override;
    void ResourceEvent(FlowType flow, const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId) override;
    void ErrorEvent(ErrorSeverity severity, const std::string& message) override;
    void AdEvent(AdAction action, AdType type, const std::string& adNetwork, const std::string& placement) override;

protected:
    CallLog& log() { return *callLog; }
    const CallLog& log() const { return *callLog; }

private:
    std::unique_ptr<CallLog> callLog;
    std::vector<std::string> currencies;
    // The feed's listener does nothing once the service has gone.
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Platform::Analytics
