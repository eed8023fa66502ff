#pragma once

#include "Platform/Notifications/INotificationScheduler.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Notifications {

// Fake for tests: what is scheduled, the channels and each call in order ("channel DEFAULT", "schedule 3",
// "cancel", "dismiss", "opening"); the test sets the notification the app was opened from.
class RecordingNotificationScheduler final : public INotificationScheduler {
public:
    void CreateChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
        calls.push_back("channel " + channel.id);
    }
    void Schedule(const LocalNotification& notification) override {
        scheduled.push_back(notification);
        calls.push_back("schedule " + std::to_string(notification.id));
    }
    void CancelAllScheduled() override {
        scheduled.clear();
        calls.push_back("cancel");
    }
    void DismissAllDelivered() override { calls.push_back("dismiss"); }
    std::optional<LocalNotification> TakeOpeningNotification() override {
        calls.push_back("opening");
        return std::exchange(opening, std::nullopt);
    }

    std::optional<LocalNotification> opening;
    std::vector<LocalNotification> scheduled;
    std::vector<NotificationChannel> channels;
    std::vector<std::string> calls;
};

} // namespace Platform::Notifications
