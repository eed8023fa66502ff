#pragma once

#include "Core/Game/Analytics/ResourceEvent.h"

#include <cstdint>
#include <string>

namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Currency {

// Sends one resource event per currency change, the amount as a whole number.
class CurrencyAnalyticsService {
public:
    void SetAnalyticsProvider(Analytics::IAnalyticsProvider* analyticsProvider) { provider = analyticsProvider; }
    void SetSendAnalytics(bool send) { sendAnalytics = send; }

    // Nothing without a provider or while sending is off.
    void SendEvent(Analytics::ResourceEvent::EType kind, const std::string& itemType, const std::string& itemId,
                   double amount, const std::string& currencyType);

    // Rounded half to even; amounts beyond the 32-bit range (a long-running firm's money) saturate at its ends.
    static std::int32_t ToEventAmount(double amount);

private:
    Analytics::IAnalyticsProvider* provider = nullptr;
    bool sendAnalytics = true;
};

} // namespace Tamsel::Currency
