#pragma once

#include "Platform/Common/DateTime.h"
#include "Platform/Notifications/LocalNotification.h"
#include "Platform/Notifications/NotificationChannel.h"

#include <functional>
#include <optional>
#include <vector>

namespace Platform::Notifications {

class INotificationScheduler;

// The app's side of the local notifications, over the platform's scheduler: it gives each notification its
// id, and around focus changes
// - queues what is scheduled while the app is in the foreground and hands it to the scheduler when the app
//   loses the focus (queueWhileInForeground), dropping from the queue what falls due meanwhile (the player was
//   there to see it);
// - clears the scheduler's notifications when the app comes back (clearOnForeground) and queues again those of
//   them still to come (rescheduleAfterClearing).
// Nothing is scheduled before Initialize. Main thread only.
class NotificationsManager {
public:
    struct Options {
        bool queueWhileInForeground = true;
        bool clearOnForeground = true;
        bool rescheduleAfterClearing = true;
    };
    // The device's wall-clock time now.
    using LocalClock = std::function<DateTime()>;

    NotificationsManager(INotificationScheduler& scheduler, Options options, LocalClock localNow,
                         bool inForeground = true);

    bool Initialized() const { return initialized; }
    // Creates the channels with the scheduler; once.
    void Initialize(const std::vector<NotificationChannel>& channels);

    // The notification's id, or -1 (nothing scheduled) before Initialize.
    int Schedule(LocalNotification notification);
    // Also what waits in the queue.
    void CancelAllScheduled();
    void DismissAllDelivered();
    std::optional<LocalNotification> TakeOpeningNotification();

    void OnFocusChanged(bool hasFocus);
    // Each frame.
    void Update();
    // Drops the queue; nothing is scheduled after.
    void Dispose();

    bool InForeground() const { return inForeground; }
    const std::vector<LocalNotification>& Queued() const { return queued; }

private:
    void Send(const LocalNotification& notification);

    INotificationScheduler* scheduler;
    Options options;
    LocalClock localNow;
    bool inForeground;
    bool initialized = false;
    bool disposed = false;
    int lastId = 0;
    std::vector<LocalNotification> queued;
    // Handed to the scheduler since the app last came back: what a clearing may queue again.
    std::vector<LocalNotification> sent;
};

} // namespace Platform::Notifications
