// The local notifications over a recording scheduler, a device clock set to a chosen time and zone, and
// generators of the test's own.

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Notifications/DeviceLocalTime.h"
#include "Core/Game/Notifications/LocalPushNotificationApi.h"
#include "Core/Game/Notifications/LocalPushNotificationGenerator.h"
#include "Core/Game/Notifications/PendingNotification.h"
#include "Core/Game/Server/Events/LoginOkEvent.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Notifications/FileNotificationScheduler.h"
#include "Platform/Notifications/RecordingNotificationScheduler.h"
#include "Platform/Notifications/RecordingPushMessagingService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Notifications;
using Platform::Notifications::FileNotificationScheduler;
using Platform::Notifications::LocalNotification;
using Platform::Notifications::RecordingNotificationScheduler;
using Strings = std::vector<std::string>;

// Because the offset is not zero, mixing up UTC and wall-clock time shows as an hour's difference
// in the expected texts.
constexpr int Offset = 3600; // the device an hour east of UTC

// Unix seconds of a UTC date and time.
std::int64_t Utc(int year, unsigned month, unsigned day, int hour, int minute = 0) {
    using namespace std::chrono;
    // `std::chrono::year` is written in full because the parameter `year` hides the name.
    const auto at = sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute);
    return duration_cast<seconds>(at.time_since_epoch()).count();
}
// A wall-clock time of the device.
Platform::DateTime Local(int year, unsigned month, unsigned day, int hour, int minute = 0) {
    // The wall-clock reading is stored as if it were UTC, and no offset is applied: 10:00 on the
    // device is simply the value 10:00.
    return Platform::DateFromUnixSeconds(Utc(year, month, day, hour, minute));
}
// The text carries the offset, as in 2026-01-03T10:00:00+01:00, so one comparison covers both the
// wall-clock time and the zone.
std::string Text(const LocalNotification& n) { return FileNotificationScheduler::TimeText(n); }

// Gives the same answer each time and counts the questions, so a test can tell a generator that
// had nothing to offer from one that was never reached.
class FixedGenerator : public LocalPushNotificationGenerator {
public:
    std::optional<Notifications> GenerateNotifications() override {
        ++asked;
        return given;
    }
    std::optional<Notifications> given = Notifications{};
    int asked = 0;
};

// The component over the project's services, the clock at `utcNow` local time an hour ahead (or the system
// zone), started in the first frame.
struct Rig {
    // Binds the services and creates the component but does not inject it. Until Start a test can
    // therefore still change the reminders or set an opening notification.
    explicit Rig(std::int64_t utcNow, std::optional<int> offset = Offset, int firstSession = 0)
        : clock(world.time(), static_cast<double>(utcNow)) {
        clock.SetLocalOffsetSeconds(offset);
        user.first_session = firstSession;
        Tamsel::Messaging::DIMessageBusInstaller().InstallBindings(container);
        container.Bind<Platform::Engine::DeviceClock>().FromInstance(clock);
        container.Bind<Platform::Notifications::INotificationScheduler>().FromInstance(scheduler);
        container.Bind<Platform::Notifications::IPushMessagingService>().FromInstance(push);
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        container.Bind<Tamsel::Core::User::UserModel>().FromInstance(user);
        container.Build();
        api = &world.CreateObject("LocalNotifications").AddComponent<LocalPushNotificationApi>();
        // The first number is the days ahead: with the device at 10:00 on 2 January, these fall
        // due at 10:00 on the 3rd and on the 5th.
        api->playNotifications = {{1, "PLAY_1_TITLE", "PLAY_1_TICKER", "PLAY_1_DAY"},
                                  {3, "PLAY_3_TITLE", "PLAY_3_TICKER", "PLAY_3_DAYS"}};
        // Day 2 after the first session, at 20:00. With `firstSession` left at 0 it is not
        // scheduled, and only the play reminders appear.
        api->wakeUpNotifications = {{2, 20, "WAKE_TITLE", "WAKE_TICKER", "WAKE_UP_DAY_2"}};
        // Generators are injected from this child container, the only one in which the component
        // itself is bound.
        scene = container.CreateSubContainer();
        scene->Bind<LocalPushNotificationApi>().FromInstance(api);
    }
    // Before the services it uses go.
    ~Rig() { world.DestroyImmediate(api->gameObject()); }

    // Injection comes before the step because the component's start, which the step runs, already
    // uses the scheduler.
    void Start() {
        container.Inject(*api);
        world.Step();
    }
    FixedGenerator& Generator(std::optional<LocalPushNotificationGenerator::Notifications> given = {}) {
        auto& generator = world.CreateObject("Generator").AddComponent<FixedGenerator>();
        // Called without an argument, this replaces the class's default, an empty list, with
        // nullopt, which is a different answer.
        generator.given = std::move(given);
        scene->Inject(generator);
        return generator;
    }
    // One line for each notification in the order of scheduling: its time, a space and its raw
    // data. Titles and texts have to be checked separately.
    Strings Scheduled() const {
        Strings lines;
        for (const LocalNotification& n : scheduler.scheduled) lines.push_back(Text(n) + " " + n.data);
        return lines;
    }

    // The order of the members matters. `clock` is built from `world` and `user` from `json`, so
    // each must follow what it uses. Destruction runs the other way: `scene` goes before its
    // parent `container`, and the container before the services bound in it.
    Platform::Engine::World world;
    Platform::Engine::DeviceClock clock;
    Tamsel::Json::Testing::JsonTestSystem json;
    Tamsel::Core::User::UserModel user{json.json};
    RecordingNotificationScheduler scheduler;
    Platform::Notifications::RecordingPushMessagingService push;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Platform::DI::DiContainer container;
    std::unique_ptr<Platform::DI::DiContainer> scene;
    LocalPushNotificationApi* api = nullptr;
};

// 2026-01-02 at 09:00 UTC, 10:00 on the device.
TEST(LocalNotifications, TheStartCancelsWhatWasScheduledAndMakesTheOneChannel) {
    Rig rig(Utc(2026, 1, 2, 9));
    rig.Start();
    EXPECT_TRUE(rig.api->initialized());
    // The order counts: the channel is made first, and the opening notification is looked up
    // before anything is cancelled or dismissed.
    EXPECT_EQ(rig.scheduler.calls, (Strings{"channel DEFAULT", "opening", "cancel", "dismiss"}));
    ASSERT_EQ(rig.scheduler.channels.size(), 1u);
    const auto& channel = rig.scheduler.channels[0];
    EXPECT_EQ((Strings{channel.id, channel.name, channel.description}),
              (Strings{"DEFAULT", "Default Game Channel", "Generic notifications"}));
    EXPECT_TRUE(channel.showsBadge && channel.vibrates && !channel.showsLights && !channel.highPriority);
    EXPECT_EQ(channel.style, Platform::Notifications::NotificationStyle::Popup);
    EXPECT_EQ(channel.privacy, Platform::Notifications::PrivacyMode::Public);
}

// The engine's focus notices, and the component's own hooks called twice in a row as a platform may.
TEST(LocalNotifications, LosingTheFocusTwiceSchedulesOnceAndRegainingItTwiceCancelsOnce) {
    Rig rig(Utc(2026, 1, 2, 9));
    rig.Start();
    // Drops the calls of the start, so that the list below holds only what the focus changes
    // cause.
    rig.scheduler.calls.clear();
    Platform::Engine::ApplicationEvents::Of(rig.world).SetFocused(false);
    rig.api->OnApplicationFocus(false);
    EXPECT_EQ(rig.Scheduled(), (Strings{R"(2026-01-03T10:00:00+01:00 {"TrackingType":"PLAY_1_DAY"})",
                                        R"(2026-01-05T10:00:00+01:00 {"TrackingType":"PLAY_3_DAYS"})"}));
    // The repeated notice leaves no more than the last "opening"; each reminder is scheduled once.
    EXPECT_EQ(rig.scheduler.calls, (Strings{"opening", "schedule 1", "schedule 2", "opening"}));
    // The flag is static, so it belongs to the class and not to this rig's component.
    EXPECT_TRUE(LocalPushNotificationApi::notificationsSent());
    const LocalNotification& first = rig.scheduler.scheduled[0];
    EXPECT_EQ((Strings{first.channel, first.title, first.text, first.smallIcon, first.largeIcon}),
              (Strings{"DEFAULT", "PLAY_1_TITLE", "PLAY_1_TICKER", "icon_small", "icon_large"}))
        << "keys without a text stand for themselves";

    rig.scheduler.calls.clear();
    Platform::Engine::ApplicationEvents::Of(rig.world).SetFocused(true);
    EXPECT_TRUE(rig.scheduler.scheduled.empty());
    // Marks where the first notice's calls end; whatever follows was caused by the repeated one.
    const std::size_t afterFirst = rig.scheduler.calls.size();
    rig.api->OnApplicationFocus(true);
    EXPECT_EQ(Strings(rig.scheduler.calls.begin() + static_cast<std::ptrdiff_t>(afterFirst), rig.scheduler.calls.end()),
              Strings{"opening"})
        << "nothing is cancelled again";
    EXPECT_FALSE(LocalPushNotificationApi::notificationsSent());

    // Quitting schedules and hands them to the device at once.
    Platform::Engine::ApplicationEvents::Of(rig.world).Quit();
    // The list was empty after the focus came back, so both entries come from the quit.
    EXPECT_EQ(rig.scheduler.scheduled.size(), 2u);
}

// Moves the clock past a single due time, 20:00 on the device, which is 19:00 UTC. `now` is in
// UTC: at 18:00 the reminder is still scheduled, at 19:00 exactly it no longer is, so the due time
// itself counts as past.
TEST(LocalNotifications, AWakeUpIsAtItsHourOfTheDayCountedFromTheFirstSessionWhileItIsAhead) {
    // The first session on 2026-01-01 at 22:00 on the device: the second day after is the 3rd, at 20:00.
    const int firstSession = static_cast<int>(Utc(2026, 1, 1, 21));
    struct Case {
        const char* name;
        int firstSession;
        std::int64_t now;
        bool wakeUp;
    } cases[] = {
        {"no first session", 0, Utc(2026, 1, 2, 9), false},
        {"the day before", firstSession, Utc(2026, 1, 2, 9), true},
        {"an hour before", firstSession, Utc(2026, 1, 3, 18), true},
        {"at its time", firstSession, Utc(2026, 1, 3, 19), false},
        {"past", firstSession, Utc(2026, 1, 4, 9), false},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so nothing scheduled for one can be found in the next.
        Rig rig(c.now, Offset, c.firstSession);
        rig.Start();
        rig.api->OnApplicationFocus(false);
        const Strings scheduled = rig.Scheduled();
        const bool found =
            std::find(scheduled.begin(), scheduled.end(),
                      R"(2026-01-03T20:00:00+01:00 {"TrackingType":"WAKE_UP_DAY_2"})") != scheduled.end();
        EXPECT_EQ(found, c.wakeUp) << c.name;
        // The search alone would miss a surplus entry. Two play reminders are expected in each
        // case, and the wake-up makes three.
        EXPECT_EQ(scheduled.size(), c.wakeUp ? 3u : 2u) << c.name;
    }
}

TEST(LocalNotifications, AGeneratorsNotificationsComeOutOfTheNightAndOneWithoutAListEndsTheAsking) {
    using N = LocalPushNotificationGenerator::Notifications;
    Rig rig(Utc(2026, 1, 2, 9));
    // With no play reminders and no first session, what is scheduled comes from the generators
    // alone.
    rig.api->playNotifications.clear();
    rig.Start();
    auto pending = [](const char* tracking, Platform::DateTime at) {
        return PendingNotification("title " + std::string(tracking), "text", "ticker", tracking, -1, at, false, "");
    };
    // A nullopt inside the list is passed over: these four entries give three notifications.
    FixedGenerator& first =
        rig.Generator(N{pending("NIGHT", Local(2026, 1, 5, 2, 10)), std::nullopt,
                        pending("LATE", Local(2026, 1, 5, 23, 5)), pending("EVENING", Local(2026, 1, 5, 22, 59))});
    // Here nullopt stands in place of the whole list, and that keeps the generators after this one
    // from being asked.
    FixedGenerator& silent = rig.Generator(std::nullopt);
    FixedGenerator& unasked = rig.Generator(N{pending("NEVER", Local(2026, 1, 6, 12))});
    rig.api->OnApplicationFocus(false);
    // 02:10 becomes 08:10, 23:05 becomes 08:05 of the next day, and 22:59 stays. The entries keep
    // the generator's order, not that of delivery: LATE on the 6th stands before EVENING on the
    // 5th.
    EXPECT_EQ(rig.Scheduled(), (Strings{R"(2026-01-05T08:10:00+01:00 {"TrackingType":"NIGHT"})",
                                        R"(2026-01-06T08:05:00+01:00 {"TrackingType":"LATE"})",
                                        R"(2026-01-05T22:59:00+01:00 {"TrackingType":"EVENING"})"}));
    EXPECT_EQ(rig.scheduler.scheduled[0].title, "title NIGHT");
    EXPECT_EQ(rig.scheduler.scheduled[0].text, "text") << "the subtitle is the text";
    // The second generator was asked and ended the round, so the third has no count and NEVER is
    // not scheduled.
    EXPECT_EQ((std::vector<int>{first.asked, silent.asked, unasked.asked}), (std::vector<int>{1, 1, 0}));

    // A generator goes with its scene.
    rig.world.Destroy(silent.gameObject());
    // The count is read after a step, which lets the destruction go through.
    rig.world.Step();
    EXPECT_EQ(rig.api->GeneratorCount(), 2u);
    // The focus has to come back first, since a second loss in a row schedules nothing.
    rig.api->OnApplicationFocus(true);
    rig.api->OnApplicationFocus(false);
    // With the silent generator gone, the round reaches this one for the first time.
    EXPECT_EQ(unasked.asked, 1);
}

TEST(LocalNotifications, PendingNotificationsAreMovedOutOfTheNight) {
    // `day` and `shiftedHour` are the expected result, and the minutes must not change. The rows
    // stand on both sides of each limit: 07:59 moves to 08:59 but 08:00 stays, 22:59 stays but
    // 23:40 moves to the 6th.
    struct Case {
        int hour, minute;
        unsigned day;
        int shiftedHour;
    } cases[] = {{0, 0, 5, 8},    {3, 25, 5, 8},   {7, 59, 5, 8}, {8, 0, 5, 8},
                 {12, 30, 5, 12}, {22, 59, 5, 22}, {23, 40, 6, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(PendingNotification::NightShifted(Local(2026, 1, 5, c.hour, c.minute)),
                  Local(2026, 1, c.day, c.shiftedHour, c.minute))
            << c.hour << ":" << c.minute;
    // Seconds from now: 01:00 and half an hour more is 01:30, delivered at 08:30.
    const PendingNotification fromNow("t", "s", "", "BUILD", -1, 1800.0, Local(2026, 1, 5, 1), false, "");
    EXPECT_EQ(fromNow.date, Local(2026, 1, 5, 8, 30));
}

// The opening notification's data came back through the device: only a JSON object with a text is reported.
TEST(LocalNotifications, TheOpeningNotificationIsReportedOnceAndOnlyWithReadableData) {
    // The first row shows that an additional member does not matter. The refused ones are, in
    // turn, an empty text, a number, an array instead of an object, JSON cut short and no data.
    struct Case {
        const char* data;
        bool reported;
    } cases[] = {{R"({"TrackingType":"GACHA_AVAILABLE","extra":1})", true},
                 {R"({"TrackingType":""})", false},
                 {R"({"TrackingType":7})", false},
                 {R"(["TrackingType"])", false},
                 {R"({"TrackingType":)", false},
                 {"", false}};
    for (const Case& c : cases) {
        Rig rig(Utc(2026, 1, 2, 9));
        LocalNotification opened;
        opened.data = c.data;
        // Set before Start, because the start already looks up the opening notification.
        rig.scheduler.opening = opened;
        rig.Start();
        // Losing and regaining the focus looks the opening notification up again, so a count of
        // one also means that the repeat reported nothing.
        rig.api->OnApplicationFocus(false);
        rig.api->OnApplicationFocus(true);
        const auto events = rig.analytics.EventsOf<Tamsel::Analytics::DesignEvent>();
        // An ASSERT and not an EXPECT, since the lines below read events[0].
        ASSERT_EQ(events.size(), c.reported ? 1u : 0u) << c.data;
        if (!c.reported) continue;
        // The tracking type becomes the event's name, under a fixed category.
        EXPECT_EQ(events[0]->Name, "GACHA_AVAILABLE");
        EXPECT_EQ(events[0]->Categories, Strings{"NOTIFICATION_CLICK"});
        EXPECT_TRUE(events[0]->Parameters.empty());
    }
}

TEST(LocalNotifications, AfterLoginItsOwnTokenHandlersAreInstalledOnceAndGoWithIt) {
    Rig rig(Utc(2026, 1, 2, 9));
    rig.Start();
    auto& bus = rig.container.Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>();
    bus.Notify(Tamsel::Core::LoginOkEvent());
    bus.Notify(Tamsel::Core::LoginOkEvent());
    // Two logins, one handler: the second finds the first one's in place.
    EXPECT_EQ(rig.push.TokenHandlerCount(), 1u);
    rig.world.Destroy(rig.api->gameObject());
    rig.world.Step();
    EXPECT_EQ(rig.push.TokenHandlerCount(), 0u);
    // A subscription left on the bus would call into the destroyed component here.
    bus.Notify(Tamsel::Core::LoginOkEvent());
    EXPECT_EQ(rig.push.TokenHandlerCount(), 0u) << "nothing listens once it has gone";
    // The rig's destructor destroys the object behind `api`, so the pointer must not stay on the
    // component that has gone. A new one, never injected, takes its place.
    rig.api = &rig.world.CreateObject("Again").AddComponent<LocalPushNotificationApi>();
}

// Summer time starts on 2026-03-29 at 02:00 in central Europe: a reminder set on the 28th for the next day is
// at the same wall-clock hour, an hour further from UTC.
TEST(LocalNotifications, ADeliveryAcrossAChangeOfSummerTimeKeepsItsWallClockHourWithItsOwnOffset) {
    const char* previous = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the text getenv returned. Afterwards
    // `previous` only tells whether the variable was set.
    const std::string kept = previous ? previous : "";
    // A POSIX zone rule, in which -1 means an hour east of UTC. Summer time runs from the last
    // Sunday of March to the last Sunday of October, with no need for a zone database.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the changed variable.
    tzset();
    {
        // nullopt leaves the rig on the system zone set above, where 11:00 UTC is 12:00. The inner
        // block ends the rig before the zone is put back.
        Rig rig(Utc(2026, 3, 28, 11), std::nullopt);
        // Keeps only the reminder for the next day, the one that crosses the change.
        rig.api->playNotifications.resize(1);
        rig.Start();
        rig.api->OnApplicationFocus(false);
        // 12:00 at +02:00 is 10:00 UTC, so the delivery is 23 hours ahead and not 24.
        EXPECT_EQ(rig.Scheduled(), Strings{R"(2026-03-29T12:00:00+02:00 {"TrackingType":"PLAY_1_DAY"})"});
        // The offset belongs to the time asked about: noon on the 28th is still in winter time.
        EXPECT_EQ(DeviceLocalTime::OffsetAt(rig.clock, Local(2026, 3, 28, 12)), 3600);
    }
    if (previous)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    // Later tests in the same process get the earlier zone back.
    tzset();
}

} // namespace
