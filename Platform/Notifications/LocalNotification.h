#pragma once

#include "Platform/Common/DateTime.h"

#include <string>

namespace Platform::Notifications {

// A notification the device delivers at a time of its own clock, as the scheduler holds it.
struct LocalNotification {
    // Given by the notifications manager; -1 until then.
    int id = -1;
    std::string channel;
    std::string title;
    std::string text;
    // The delivery time on the device's wall clock, and the device's offset from UTC at that time.
    DateTime localTime;
    int utcOffsetSeconds = 0;
    // The app's own data, handed back when the notification opens the app.
    std::string data;
    std::string smallIcon;
    std::string largeIcon;

    bool operator==(const LocalNotification&) const = default;
};

} // namespace Platform::Notifications
