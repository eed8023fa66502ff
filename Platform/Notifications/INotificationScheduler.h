#pragma once

#include "Platform/Notifications/LocalNotification.h"
#include "Platform/Notifications/NotificationChannel.h"

#include <optional>

namespace Platform::Notifications {

// The platform's local-notification scheduler: it delivers notifications at their time while the app is away,
// and tells the app which of them opened it.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    virtual void CreateChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissAllDelivered() = 0;
    // The notification the app was opened from, once: later calls give none.
    virtual std::optional<LocalNotification> TakeOpeningNotification() = 0;
};

} // namespace Platform::Notifications
