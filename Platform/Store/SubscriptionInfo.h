#pragma once

#include "Platform/Common/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Store {

// The store's answer to a yes-or-no question about a subscription; some stores cannot answer some of them.
enum class Answer { No, Yes, Unsupported };

// What the store knows of a subscription product the player bought, read from its receipt and its
// introductory price.
struct SubscriptionInfo {
    DateTime purchaseDate{};
    Answer subscribed = Answer::Unsupported;
    Answer expired = Answer::Unsupported;
    Answer cancelled = Answer::Unsupported;
    Answer freeTrial = Answer::Unsupported;
    Answer autoRenewing = Answer::Unsupported;
    TimeSpan remainingTime{};
    Answer introductoryPricePeriod = Answer::Unsupported;
    TimeSpan introductoryPricePeriodLength{};
    std::int64_t introductoryPricePeriodCycles = 0;
    // The store's text; none when the product has no introductory price.
    std::optional<std::string> introductoryPrice;
    DateTime expireDate{};
};

} // namespace Platform::Store
