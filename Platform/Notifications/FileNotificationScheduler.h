#pragma once

#include "Platform/Notifications/INotificationScheduler.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Notifications {

// The local-notification scheduler of a desktop, which delivers nothing: what is scheduled is kept in a file,
// notifications/scheduled.json in the app's data folder, a JSON array of records {"id", "channel", "title",
// "text", "time" (the local time with its offset, "2026-01-03T20:00:00+01:00"), "data", "smallIcon",
// "largeIcon"}, written through at each change; cancelling empties it. The file of the last run is read when
// the scheduler is made, so that what it holds stays scheduled, and the record of `openingId` (the
// notification the app was opened from, a start option) is the opening notification, handed out once. Only a
// regular file of at most MaxFileBytes is read; a damaged file is logged and counts as empty. At most
// MaxNotifications are kept: later ones are logged and dropped.
class FileNotificationScheduler final : public INotificationScheduler {
public:
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1} << 20;
    static constexpr std::size_t MaxNotifications = 256;

    explicit FileNotificationScheduler(std::filesystem::path file, std::optional<int> openingId = std::nullopt);
    // notifications/scheduled.json in the app's data folder.
    static std::filesystem::path DefaultFile();

    void CreateChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void DismissAllDelivered() override {}
    std::optional<LocalNotification> TakeOpeningNotification() override;

    const std::vector<LocalNotification>& Scheduled() const { return scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return channels; }
    const std::filesystem::path& file() const { return path; }

    // The records of a file; nullopt, with the reason, when it is missing, not a regular file, too large or
    // not such an array.
    static std::optional<std::vector<LocalNotification>> Read(const std::filesystem::path& file, std::string& error);
    // "2026-01-03T20:00:00+01:00".
    static std::string TimeText(const LocalNotification& notification);

private:
    void Write();

    std::filesystem::path path;
    std::vector<LocalNotification> scheduled;
    std::vector<NotificationChannel> channels;
    std::optional<LocalNotification> opening;
    bool writeFailed = false;
};

} // namespace Platform::Notifications
