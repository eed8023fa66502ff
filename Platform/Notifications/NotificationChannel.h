#pragma once

#include <string>
#include <vector>

namespace Platform::Notifications {

// How a notification of the channel shows while the device is in use.
enum class NotificationStyle { None, Popup };
// What a notification of the channel shows on the lock screen.
enum class PrivacyMode { Secret, Private, Public };

// A channel the app's notifications are posted to; the player may switch each off in the device's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    NotificationStyle style = NotificationStyle::Popup;
    PrivacyMode privacy = PrivacyMode::Public;
    // Milliseconds of vibration and pause; empty for the device's own.
    std::vector<int> vibrationPattern;
};

} // namespace Platform::Notifications
