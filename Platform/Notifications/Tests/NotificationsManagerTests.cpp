/*
 * Drives the manager with a recording scheduler and a clock the tests set by hand. Each test moves
 * the focus and the time, then compares the recorded calls and the queue, so both the order of
 * calls and what was held back can be checked without a device.
 */
#include "Platform/Notifications/NotificationsManager.h"
#include "Platform/Notifications/RecordingNotificationScheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace Platform::Notifications;
using Strings = std::vector<std::string>;

constexpr std::int64_t Noon = 1'767'268'800; // 2026-01-01 12:00

NotificationChannel Channel(std::string id) {
    NotificationChannel channel;
    channel.id = std::move(id);
    return channel;
}

LocalNotification At(std::int64_t localSeconds, std::string title = "t") {
    LocalNotification n;
    n.title = std::move(title);
    n.localTime = Platform::DateFromUnixSeconds(localSeconds);
    return n;
}

class NotificationsManagerTest : public ::testing::Test {
protected:
    RecordingNotificationScheduler scheduler;
    std::int64_t now = Noon;
    // Default options, so all three are on, and the app starts in the foreground. The clock reads
    // now at each call, so changing now is enough to move time; scheduler and now come first
    // because the manager is built on them.
    NotificationsManager manager{scheduler, {}, [this] { return Platform::DateFromUnixSeconds(now); }};
};

TEST_F(NotificationsManagerTest, NothingIsScheduledBeforeItsChannelsAreMade) {
    EXPECT_EQ(manager.Schedule(At(Noon + 60)), -1);
    // Makes no call yet, but the manager remembers it, which is why the later notification goes
    // out at once.
    manager.OnFocusChanged(false);
    EXPECT_TRUE(scheduler.calls.empty());

    manager.Initialize({Channel("DEFAULT")});
    manager.Initialize({Channel("OTHER")});
    EXPECT_EQ(scheduler.calls, Strings{"channel DEFAULT"}) << "once";
    // The id is 1 because the refused call above took none.
    EXPECT_EQ(manager.Schedule(At(Noon + 60)), 1) << "the app is away: at once";
    EXPECT_EQ(scheduler.calls.back(), "schedule 1");
}

// What is scheduled while the player plays waits for the app to go, and what fell due meanwhile was seen.
TEST_F(NotificationsManagerTest, TheForegroundsNotificationsGoWhenTheFocusIsLostInOrderWithTheirIds) {
    manager.Initialize({Channel("DEFAULT")});
    // Changes nothing, since the app is already in front.
    manager.OnFocusChanged(true);
    EXPECT_EQ(manager.Schedule(At(Noon + 600, "a")), 1);
    EXPECT_EQ(manager.Schedule(At(Noon + 30, "due")), 2);
    EXPECT_EQ(manager.Schedule(At(Noon + 60, "b")), 3);
    EXPECT_TRUE(scheduler.scheduled.empty());
    // The clock now equals the due time of the second notification exactly, which is enough for
    // Update to drop it.
    now += 30;
    manager.Update();
    EXPECT_EQ(manager.Queued().size(), 2u);

    manager.OnFocusChanged(false);
    manager.OnFocusChanged(false);
    ASSERT_EQ(scheduler.scheduled.size(), 2u) << "once";
    EXPECT_EQ((Strings{scheduler.scheduled[0].title, scheduler.scheduled[1].title}), (Strings{"a", "b"}));
    // Id 2 went with the dropped one and is not given out again.
    EXPECT_EQ(scheduler.scheduled[1].id, 3);
}

// Coming back clears the device's notifications and queues again those still to come.
TEST_F(NotificationsManagerTest, ComingBackClearsTheSchedulerAndQueuesAgainWhatIsStillAhead) {
    manager.Initialize({Channel("DEFAULT")});
    manager.Schedule(At(Noon + 100, "soon"));
    manager.Schedule(At(Noon + 5000, "later"));
    manager.OnFocusChanged(false);
    ASSERT_EQ(scheduler.scheduled.size(), 2u);
    // Past the first notification at 100, well before the second at 5000.
    now += 200;
    scheduler.calls.clear();
    manager.OnFocusChanged(true);
    EXPECT_EQ(scheduler.calls, (Strings{"cancel", "dismiss"}));
    ASSERT_EQ(manager.Queued().size(), 1u);
    EXPECT_EQ(manager.Queued()[0].title, "later");

    manager.CancelAllScheduled();
    EXPECT_TRUE(manager.Queued().empty()) << "the queue goes with a cancel";
    // With both lists emptied, leaving has nothing to send, so the cancel stays the last call.
    manager.OnFocusChanged(false);
    EXPECT_TRUE(scheduler.scheduled.empty());
    EXPECT_EQ(scheduler.calls.back(), "cancel");

    manager.Dispose();
    EXPECT_EQ(manager.Schedule(At(Noon + 9000)), -1);
}

} // namespace
