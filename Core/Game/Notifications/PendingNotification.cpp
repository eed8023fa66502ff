/*
 * Holds a notification's data and settles its delivery time. The constructor that takes seconds
 * turns them into a date with After and delegates to the one that takes a date, so on either path
 * NightShifted runs exactly once.
 */
#include "Core/Game/Notifications/PendingNotification.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace Tamsel::Notifications {

namespace {

// Far enough for any wait of the game and short of where date arithmetic would overflow.
constexpr double MaxSecondsAhead = 100.0 * 365 * 86400;

Platform::DateTime After(Platform::DateTime localNow, double seconds) {
    // NaN has to go before the clamp, whose comparisons with it are all false and so would not
    // bound it. An infinite wait becomes no wait, not the longest one.
    if (!std::isfinite(seconds)) seconds = 0.0;
    seconds = std::clamp(seconds, -MaxSecondsAhead, MaxSecondsAhead);
    return localNow + std::chrono::duration_cast<Platform::TimeSpan>(std::chrono::duration<double>(seconds));
}

} // namespace

PendingNotification::PendingNotification(std::string title, std::string subTitle, std::string tickerText,
                                         std::string trackingType, int dictionaryId, double secondsFromNow,
                                         Platform::DateTime localNow, bool isInDictionary, std::string imageUrl)
    : PendingNotification(std::move(title), std::move(subTitle), std::move(tickerText), std::move(trackingType),
                          dictionaryId, After(localNow, secondsFromNow), isInDictionary, std::move(imageUrl)) {}

PendingNotification::PendingNotification(std::string title, std::string subTitle, std::string tickerText,
                                         std::string trackingType, int dictionaryId, Platform::DateTime date,
                                         bool isInDictionary, std::string imageUrl)
    : title(std::move(title)), subTitle(std::move(subTitle)), tickerText(std::move(tickerText)),
      trackingType(std::move(trackingType)), dictionaryId(dictionaryId), date(NightShifted(date)),
      isInDictionary(isInDictionary), imageUrl(std::move(imageUrl)) {}

Platform::DateTime PendingNotification::NightShifted(Platform::DateTime local) {
    using namespace std::chrono;
    // floor goes to the earlier midnight for dates before the epoch too, so the hour stays within
    // 0 to 23.
    const auto day = floor<days>(local);
    const auto hour = duration_cast<hours>(local - day).count();
    if (hour < 8) return local + hours(8 - hour);
    // Nine hours from 23:05 lead past midnight to 08:05, while 22:59 falls through unchanged.
    if (hour == 23) return local + hours(9);
    return local;
}

} // namespace Tamsel::Notifications
