/*
 * Keeps a list of notifications in memory and mirrors it to one JSON file. The constructor loads
 * the file through Read, which turns records into notifications with FromJson and ParseTime;
 * Schedule and CancelAllScheduled change the list, then rewrite the file through Write, which goes
 * the other way with ToJson and TimeText. What TimeText prints must stay in the form ParseTime
 * accepts, or the next run would refuse the file. Channels and the opening notification live in
 * memory and are not written.
 */
#include "Platform/Notifications/FileNotificationScheduler.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

namespace Platform::Notifications {

using Engine::Log;

namespace {

// In seconds, 64800 on either side of UTC: "+18:00" is accepted, "-18:01" (64860) is refused.
constexpr int MaxOffsetSeconds = 18 * 3600;

// Gives the wall-clock time as written; the offset goes to offsetSeconds and is not subtracted:
// "2026-01-03T20:00:00+01:00" gives 20:00 and 3600.
std::optional<DateTime> ParseTime(const std::string& text, int& offsetSeconds) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offsetHours = 0, offsetMinutes = 0;
    char sign = 0;
    int used = 0;
    // Nine fields must convert, and %n, which sscanf does not count, must land on the end of the
    // text, so trailing characters are refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &sign, &offsetHours, &offsetMinutes, &used) != 9 ||
        used != static_cast<int>(text.size()) || (sign != '+' && sign != '-'))
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The scan checks widths, not the calendar: a date such as 30 February is caught here by ok().
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offsetMinutes > 59) return std::nullopt;
    offsetSeconds = (sign == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    if (std::abs(offsetSeconds) > MaxOffsetSeconds) return std::nullopt;
    return DateTime(sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second));
}

nlohmann::json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"time", FileNotificationScheduler::TimeText(n)},
            {"data", n.data},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon}};
}

std::optional<LocalNotification> FromJson(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    LocalNotification n;
    const auto id = record.find("id");
    if (id == record.end() || !id->is_number_integer()) return std::nullopt;
    const auto value = id->get<std::int64_t>();
    // Compared as 64 bits before narrowing, so 2147483648 is refused instead of wrapping; -1, the
    // mark of a notification without an id, is refused too.
    if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
    n.id = static_cast<int>(value);
    for (auto [key, field] :
         {std::pair{"channel", &n.channel}, std::pair{"title", &n.title}, std::pair{"text", &n.text},
          std::pair{"data", &n.data}, std::pair{"smallIcon", &n.smallIcon}, std::pair{"largeIcon", &n.largeIcon}}) {
        const auto member = record.find(key);
        // A missing text leaves its field empty; one of another type refuses the record.
        if (member == record.end()) continue;
        if (!member->is_string()) return std::nullopt;
        *field = member->get<std::string>();
    }
    const auto time = record.find("time");
    if (time == record.end() || !time->is_string()) return std::nullopt;
    const std::optional<DateTime> local = ParseTime(time->get<std::string>(), n.utcOffsetSeconds);
    if (!local) return std::nullopt;
    n.localTime = *local;
    return n;
}

} // namespace

FileNotificationScheduler::FileNotificationScheduler(std::filesystem::path file, std::optional<int> openingId)
    : path(std::move(file)) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and is refused by
    // Read. No file at all is normal on a first run and is logged only when an opening
    // notification was asked for.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        if (openingId) Log::Error("#Notifications# No notification " + std::to_string(*openingId) + " is scheduled");
        return;
    }
    std::string failure;
    std::optional<std::vector<LocalNotification>> read = Read(path, failure);
    if (!read) {
        Log::Error("#Notifications# " + failure + ": no notification is kept scheduled");
        return;
    }
    scheduled = std::move(*read);
    if (scheduled.size() > MaxNotifications) scheduled.resize(MaxNotifications);
    if (!openingId) return;
    // Searched after the cut to MaxNotifications, so a record past the 256th is not found; among
    // equal ids the first wins. The match is copied and stays scheduled.
    const auto found = std::find_if(scheduled.begin(), scheduled.end(),
                                    [&](const LocalNotification& n) { return n.id == *openingId; });
    if (found == scheduled.end())
        Log::Error("#Notifications# No notification " + std::to_string(*openingId) + " is scheduled");
    else
        opening = *found;
}

std::filesystem::path FileNotificationScheduler::DefaultFile() {
    return Engine::Application::persistentDataPath() / "notifications" / "scheduled.json";
}

std::optional<std::vector<LocalNotification>> FileNotificationScheduler::Read(const std::filesystem::path& file,
                                                                              std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, status))) {
        error = file.string() + " is not a regular file";
        return std::nullopt;
    }
    std::optional<std::string> text = Engine::ReadFile(file, MaxFileBytes, &error);
    if (!text) {
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so fails the next check.
    const nlohmann::json records = nlohmann::json::parse(*text, nullptr, false);
    if (!records.is_array()) {
        error = file.string() + " is not a JSON array";
        return std::nullopt;
    }
    std::vector<LocalNotification> read;
    for (const nlohmann::json& record : records) {
        std::optional<LocalNotification> notification = FromJson(record);
        // One bad record refuses the whole file, including the records read before it.
        if (!notification) {
            error = file.string() + " holds a record that is not a notification";
            return std::nullopt;
        }
        read.push_back(std::move(*notification));
    }
    return read;
}

std::string FileNotificationScheduler::TimeText(const LocalNotification& n) {
    using namespace std::chrono;
    // floor rounds toward the past, so the time of day is not negative before 1970: one second
    // before the epoch gives 1969-12-31 23:59:59. Fractions of a second are dropped.
    const auto local = floor<seconds>(n.localTime);
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    // The sign is printed on its own, so the digits come from the absolute value: -19800 gives
    // '-', 19800 / 3600 = 5 and 1800 / 60 = 30, thus "-05:30".
    const int offset = std::abs(n.utcOffsetSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), n.utcOffsetSeconds < 0 ? '-' : '+', offset / 3600,
                  offset % 3600 / 60);
    return text;
}

void FileNotificationScheduler::CreateChannel(const NotificationChannel& channel) {
    // Replaces a channel of the same id, so ids stay unique; the new one goes to the end.
    std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels.push_back(channel);
}

void FileNotificationScheduler::Schedule(const LocalNotification& notification) {
    if (scheduled.size() >= MaxNotifications) {
        Log::Error("#Notifications# " + std::to_string(MaxNotifications) +
                   " notifications are scheduled already: notification " + std::to_string(notification.id) +
                   " is dropped");
        return;
    }
    scheduled.push_back(notification);
    Write();
}

void FileNotificationScheduler::CancelAllScheduled() {
    scheduled.clear();
    Write();
}

std::optional<LocalNotification> FileNotificationScheduler::TakeOpeningNotification() {
    // exchange empties the member as it returns it, so a second call gives nullopt.
    return std::exchange(opening, std::nullopt);
}

void FileNotificationScheduler::Write() {
    nlohmann::json records = nlohmann::json::array();
    for (const LocalNotification& notification : scheduled) records.push_back(ToJson(notification));
    // Bytes that are not valid UTF-8 become U+FFFD; with the default handler dump would throw.
    const std::string text = records.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (Engine::WriteFileAtomic(path, text)) {
        // Ends the run of failures, so that the next failure is logged again.
        writeFailed = false;
        return;
    }
    // Once per run of failures: the scheduled notifications stay in memory.
    if (!writeFailed) Log::Error("#Notifications# The scheduled notifications cannot be written to " + path.string());
    writeFailed = true;
}

} // namespace Platform::Notifications
