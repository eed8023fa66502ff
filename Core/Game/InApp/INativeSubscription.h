#pragma once

#include "Platform/Common/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tamsel::Core::InApp {

// What is known of a subscription product the player bought.
class INativeSubscription {
public:
    virtual ~INativeSubscription() = default;
    virtual Platform::DateTime GetPurchaseDate() const = 0;
    virtual bool IsSubscribed() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool IsCancelled() const = 0;
    virtual bool IsFreeTrial() const = 0;
    virtual bool IsAutoRenewing() const = 0;
    virtual Platform::TimeSpan GetRemainingTime() const = 0;
    virtual bool IsIntroductoryPricePeriod() const = 0;
    virtual Platform::TimeSpan GetIntroductoryPricePeriod() const = 0;
    virtual std::int64_t GetIntroductoryPricePeriodCycles() const = 0;
    // None when the product has no introductory price.
    virtual std::optional<std::string> GetIntroductoryPrice() const = 0;
    virtual Platform::DateTime GetExpireDate() const = 0;
};

} // namespace Tamsel::Core::InApp
