/*
 * Numbers notifications and keeps them in two lists: queued waits here while the app is in front,
 * sent copies what the scheduler was given. Losing the focus drains queued through Send, which
 * passes each one on and fills sent. Coming back empties sent and, as the options say, returns
 * what is still ahead to queued.
 */
#include "Platform/Notifications/NotificationsManager.h"

#include "Platform/Notifications/INotificationScheduler.h"

#include <algorithm>
#include <utility>

namespace Platform::Notifications {

NotificationsManager::NotificationsManager(INotificationScheduler& scheduler, Options options, LocalClock localNow,
                                           bool inForeground)
    : scheduler(&scheduler), options(options), localNow(std::move(localNow)), inForeground(inForeground) {}

void NotificationsManager::Initialize(const std::vector<NotificationChannel>& channels) {
    if (initialized || disposed) return;
    for (const NotificationChannel& channel : channels) scheduler->CreateChannel(channel);
    initialized = true;
}

int NotificationsManager::Schedule(LocalNotification notification) {
    if (!initialized || disposed) return -1;
    // Counts up from 1, so no id equals the -1 of a refusal, and a refused call uses none up.
    notification.id = ++lastId;
    if (options.queueWhileInForeground && inForeground)
        queued.push_back(std::move(notification));
    else
        Send(notification);
    return lastId;
}

void NotificationsManager::Send(const LocalNotification& notification) {
    scheduler->Schedule(notification);
    if (options.rescheduleAfterClearing) sent.push_back(notification);
}

void NotificationsManager::CancelAllScheduled() {
    queued.clear();
    sent.clear();
    if (initialized) scheduler->CancelAllScheduled();
}

void NotificationsManager::DismissAllDelivered() {
    if (initialized) scheduler->DismissAllDelivered();
}

std::optional<LocalNotification> NotificationsManager::TakeOpeningNotification() {
    return scheduler->TakeOpeningNotification();
}

void NotificationsManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus == inForeground || disposed) return;
    // Stored even before Initialize, so that the first Schedule after it already knows whether to
    // queue or send.
    inForeground = hasFocus;
    if (!initialized) return;
    if (!hasFocus) {
        std::vector<LocalNotification> leaving;
        leaving.swap(queued);
        for (const LocalNotification& notification : leaving) Send(notification);
        return;
    }
    if (!options.clearOnForeground) return;
    scheduler->CancelAllScheduled();
    scheduler->DismissAllDelivered();
    std::vector<LocalNotification> cleared;
    cleared.swap(sent);
    if (!options.rescheduleAfterClearing) return;
    const DateTime now = localNow();
    // Put back without passing through Schedule, so each keeps its id. With the clock at 200, one
    // for 100 is dropped and one for 5000 waits again.
    for (LocalNotification& notification : cleared)
        if (notification.localTime > now) queued.push_back(std::move(notification));
}

void NotificationsManager::Update() {
    if (queued.empty() || !inForeground) return;
    const DateTime now = localNow();
    // One due exactly now goes too, matching the strict comparison in OnFocusChanged.
    std::erase_if(queued, [now](const LocalNotification& notification) { return notification.localTime <= now; });
}

void NotificationsManager::Dispose() {
    disposed = true;
    queued.clear();
    sent.clear();
}

} // namespace Platform::Notifications
