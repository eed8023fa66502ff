/*
 * Turns a currency change into a resource event, narrowing the amount from a double to the event's
 * 32-bit whole number on the way.
 */
#include "packages/currency/Runtime/Primary/CurrencyAnalyticsService.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"

#include <cmath>
#include <limits>

namespace Tamsel::Currency {

std::int32_t CurrencyAnalyticsService::ToEventAmount(double amount) {
    // NaN compares false with both limits below, so it would reach the cast, where its result is
    // undefined.
    if (std::isnan(amount)) return 0;
    const double rounded = std::nearbyint(amount); // the default rounding mode: half to even
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Infinities end here too. 2.5 gives 2, 3.5 gives 4 and 3000000000 gives 2147483647.
    if (rounded <= low) return std::numeric_limits<std::int32_t>::min();
    if (rounded >= high) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

void CurrencyAnalyticsService::SendEvent(Analytics::ResourceEvent::EType kind, const std::string& itemType,
                                         const std::string& itemId, double amount, const std::string& currencyType) {
    if (!provider || !sendAnalytics) return;
    provider->SendEvent(Analytics::ResourceEvent(kind, itemType, itemId, ToEventAmount(amount), currencyType));
}

} // namespace Tamsel::Currency
