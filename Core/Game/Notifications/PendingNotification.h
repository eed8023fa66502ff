#pragma once

#include "Platform/Common/DateTime.h"

#include <string>

namespace Tamsel::Notifications {

// A notification a generator asks for: its texts, what analytics call it, and when the device delivers it (the
// device's wall-clock time). Both constructors move the delivery out of the night (NightShifted). Only title,
// subTitle, trackingType and date reach the scheduled notification.
struct PendingNotification {
    // `secondsFromNow` after the device's local time `localNow`.
    PendingNotification(std::string title, std::string subTitle, std::string tickerText, std::string trackingType,
                        int dictionaryId, double secondsFromNow, Platform::DateTime localNow, bool isInDictionary,
                        std::string imageUrl);
    PendingNotification(std::string title, std::string subTitle, std::string tickerText, std::string trackingType,
                        int dictionaryId, Platform::DateTime date, bool isInDictionary, std::string imageUrl);

    // Hours 0 to 7 go on to 8 the same day (03:25 to 08:25), 23 to 8 the next (23:40 to 08:40); minutes and
    // seconds stay.
    static Platform::DateTime NightShifted(Platform::DateTime local);

    std::string title;
    std::string subTitle;
    std::string tickerText;
    std::string trackingType;
    int dictionaryId = -1;
    Platform::DateTime date;
    bool isInDictionary = false;
    std::string imageUrl;
};

} // namespace Tamsel::Notifications
