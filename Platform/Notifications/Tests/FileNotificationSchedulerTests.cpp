/*
 * Runs the file-backed scheduler against a real file in a temporary folder. The tests write
 * through one scheduler and then read the JSON directly or open a second scheduler on the same
 * path, which stands for the app's next run. Others put broken content, a link or a full list at
 * that path first and check what is loaded and what is logged.
 */
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Notifications/FileNotificationScheduler.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using namespace Platform::Notifications;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// Fills each field, so that comparing whole notifications shows whether one was lost on the way
// through the file. The seconds are the local wall-clock time, with the offset not applied to
// them: 1'767'470'400 with 3600 is written as 20:00:00+01:00, not as 21:00.
LocalNotification Notification(int id, std::string title, std::int64_t localSeconds, int offset) {
    LocalNotification n;
    n.id = id;
    n.channel = "DEFAULT";
    n.title = std::move(title);
    n.text = "text \"quoted\"";
    n.localTime = Platform::DateFromUnixSeconds(localSeconds);
    n.utcOffsetSeconds = offset;
    n.data = R"({"TrackingType":"PLAY_1_DAY"})";
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    return n;
}

// The file must exist, since the result of the read is used unchecked; text that is not JSON makes
// the parse throw, which fails the test.
nlohmann::json FileJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(*Platform::Engine::ReadFile(file));
}

class FileNotificationSchedulerTest : public ::testing::Test {
protected:
    // Declared before the path, whose initializer uses it.
    Platform::Testing::TemporaryFolder folder{"notifications"};
    std::filesystem::path file = folder / "notifications" / "scheduled.json";
};

// 2026-01-03 20:00 local, an hour east of UTC; 2026-07-01 08:05, five and a half hours west.
TEST_F(FileNotificationSchedulerTest, KeepsWhatIsScheduledInItsFileWithLocalTimesAndOffsetsAndACancelEmptiesIt) {
    {
        // Ends with its block, so the file is read with no scheduler left on it.
        FileNotificationScheduler scheduler(file);
        scheduler.Schedule(Notification(1, "Evening", 1'767'470'400, 3600));
        scheduler.Schedule(Notification(2, "Morning", 1'782'893'100, -(5 * 3600 + 1800)));
    }
    const nlohmann::json written = FileJson(file);
    ASSERT_EQ(written.size(), 2u);
    // The data stays one string in the file, although its own text is JSON.
    EXPECT_EQ(written[0], (nlohmann::json{{"id", 1},
                                          {"channel", "DEFAULT"},
                                          {"title", "Evening"},
                                          {"text", "text \"quoted\""},
                                          {"time", "2026-01-03T20:00:00+01:00"},
                                          {"data", R"({"TrackingType":"PLAY_1_DAY"})"},
                                          {"smallIcon", "icon_small"},
                                          {"largeIcon", "icon_large"}}));
    // The offset of -(5 * 3600 + 1800) is -19800 seconds, which gives -05:30; the half hour shows
    // that minutes are written too.
    EXPECT_EQ(written[1]["time"], "2026-07-01T08:05:00-05:30");

    // The next run finds them scheduled still, as a device keeps them, until it cancels.
    FileNotificationScheduler next(file);
    ASSERT_EQ(next.Scheduled().size(), 2u);
    EXPECT_EQ(next.Scheduled()[1], Notification(2, "Morning", 1'782'893'100, -(5 * 3600 + 1800)));
    next.CancelAllScheduled();
    // An empty array remains, not a missing file.
    EXPECT_EQ(FileJson(file), nlohmann::json::array());
}

TEST_F(FileNotificationSchedulerTest, TheNotificationTheAppWasOpenedFromIsHandedOutOnce) {
    FileNotificationScheduler(file).Schedule(Notification(7, "Draft", 1'767'470'400, 0));
    FileNotificationScheduler opened(file, 7);
    // Cancelling first shows that the opening notification is held apart from the scheduled list
    // and outlives it.
    opened.CancelAllScheduled();
    const std::optional<LocalNotification> first = opened.TakeOpeningNotification();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "Draft");
    EXPECT_FALSE(opened.TakeOpeningNotification());

    LogCapture log;
    // The cancel above emptied the file, so no record with id 8 can be found.
    FileNotificationScheduler unknown(file, 8);
    EXPECT_FALSE(unknown.TakeOpeningNotification());
    EXPECT_TRUE(log.Contains("No notification 8 is scheduled", LogType::Error));
}

// The file is the player's to break: whatever it holds, nothing of it is taken for a notification.
TEST_F(FileNotificationSchedulerTest, AFileThatIsNotItsOwnIsLoggedAndCountsAsEmpty) {
    // Each content breaks one rule. The last is a valid empty array padded to MaxFileBytes + 2
    // bytes, so nothing but its size can rule it out.
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"not JSON", "{\"id\":"},
        {"an object", R"({"id": 1})"},
        {"a record without time", R"([{"id": 1, "title": "x"}])"},
        {"a time without offset", R"([{"id": 1, "time": "2026-01-03T20:00:00"}])"},
        {"a day that does not exist", R"([{"id": 1, "time": "2026-02-30T20:00:00+00:00"}])"},
        {"a title that is a number", R"([{"id": 1, "time": "2026-01-03T20:00:00+00:00", "title": 3}])"},
        {"a negative id", R"([{"id": -1, "time": "2026-01-03T20:00:00+00:00"}])"},
        {"past the cap", "[" + std::string(FileNotificationScheduler::MaxFileBytes, ' ') + "]"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(file, c.content));
        LogCapture log;
        // Asks for id 1, the id most of the broken records carry, so a record wrongly accepted
        // would come out as the opening notification.
        FileNotificationScheduler scheduler(file, 1);
        EXPECT_TRUE(scheduler.Scheduled().empty()) << c.name;
        EXPECT_FALSE(scheduler.TakeOpeningNotification()) << c.name;
        // Exactly one error: the rejected file is reported, and the opening id that is then not
        // found adds no second one.
        EXPECT_EQ(log.Count(LogType::Error), 1u) << c.name;
    }

    // The target holds a valid empty list, so the link itself is the only ground for the error.
    const std::filesystem::path elsewhere = folder.Write("elsewhere.json", "[]");
    // The last case left a file here, and a link cannot be created over an existing path.
    std::filesystem::remove(file);
    std::filesystem::create_symlink(elsewhere, file);
    LogCapture log;
    FileNotificationScheduler linked(file);
    EXPECT_TRUE(log.Contains("is not a regular file", LogType::Error));
}

TEST_F(FileNotificationSchedulerTest, KeepsAtMostItsCapOfNotifications) {
    nlohmann::json full = nlohmann::json::array();
    // Records with just an id and a time are enough to load; the other fields may be absent.
    for (int id = 1; id <= static_cast<int>(FileNotificationScheduler::MaxNotifications); ++id)
        full.push_back({{"id", id}, {"time", "2026-01-03T20:00:00+00:00"}});
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(file, full.dump()));
    FileNotificationScheduler scheduler(file);
    LogCapture log;
    // The newcomer is the one refused: the list and the file both stay at the cap.
    scheduler.Schedule(Notification(999, "one too many", 1'767'470'400, 0));
    EXPECT_EQ(scheduler.Scheduled().size(), FileNotificationScheduler::MaxNotifications);
    EXPECT_TRUE(log.Contains("notification 999 is dropped", LogType::Error));
    EXPECT_EQ(FileJson(file).size(), FileNotificationScheduler::MaxNotifications);
}

} // namespace
