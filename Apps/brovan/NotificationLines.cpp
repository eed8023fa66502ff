/*
 * Lists the scheduled notifications read from the scheduler's default file, each with the tracking
 * type taken out of its JSON payload. A missing file counts as an empty schedule, while one that
 * cannot be read ends the listing with a line giving the error.
 */
#include "Apps/brovan/NotificationLines.h"

#include "Platform/Notifications/FileNotificationScheduler.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Brovan::App {

namespace {

// The parse is told not to throw: malformed JSON comes back as a value that is no object and gives
// "-", as a missing, non-string or empty type does.
std::string TrackingType(const std::string& data) {
    const nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
    if (!parsed.is_object()) return "-";
    const auto found = parsed.find("TrackingType");
    return found != parsed.end() && found->is_string() && !found->get<std::string>().empty() ? found->get<std::string>()
                                                                                             : "-";
}

} // namespace

void PrintScheduledNotifications(std::string_view when) {
    using Platform::Notifications::FileNotificationScheduler;
    const std::filesystem::path file = FileNotificationScheduler::DefaultFile();
    std::string error;
    std::vector<Platform::Notifications::LocalNotification> scheduled;
    if (std::filesystem::exists(file)) {
        std::optional<std::vector<Platform::Notifications::LocalNotification>> read =
            FileNotificationScheduler::Read(file, error);
        if (!read) {
            // A string_view need not end in a null character, so its length is passed as the
            // precision.
            std::printf("brovan: notifications scheduled %.*s: unreadable (%s)\n", static_cast<int>(when.size()),
                        when.data(), error.c_str());
            return;
        }
        scheduled = std::move(*read);
    }
    std::printf("brovan: notifications scheduled %.*s: %zu in %s\n", static_cast<int>(when.size()), when.data(),
                scheduled.size(), file.string().c_str());
    for (const auto& notification : scheduled)
        std::printf("brovan: notification %d %s at %s: %s\n", notification.id, TrackingType(notification.data).c_str(),
                    FileNotificationScheduler::TimeText(notification).c_str(), notification.title.c_str());
}

} // namespace Brovan::App
