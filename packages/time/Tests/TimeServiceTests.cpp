/*
 * Checks the game day clock with fixed inputs, from its static time arithmetic to its ticking
 * behaviour. Tests of the running clock inject small fakes for server time, geo-IP data and event
 * listening, then move time through Tick, SetGameTime or AdvanceGameTime and compare counters,
 * recorded events or shader values. Unified times are decimal hhmm numbers, so 1830 is 18:30 and
 * arithmetic on them must carry at 60 minutes. Schedule tests let lamps write to a shared log,
 * which shows both which element was switched and in what order.
 */
#include "Core/Game/Server/ICallGeoIp.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Shader.h"
#include "Platform/Engine/World.h"
#include "Platform/Settings/SettingsFile.h"
#include "packages/time/Runtime/Primary/TimeService.h"
#include "packages/time/Runtime/Secondary/IServerTimeService.h"
#include "packages/time/Runtime/Secondary/ITimeEventsListener.h"
#include "packages/time/Runtime/Secondary/ITimeScheduled.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Tamsel::Time::ITimeScheduled;
using Tamsel::Time::TimeSchedule;
using Tamsel::Time::TimeService;

// The stamp never moves, so game time in these tests can advance only through the calls a test
// makes.
struct FixedServerTime final : Tamsel::Time::IServerTimeService {
    int ServerTimeStamp() const override { return 1'700'000'000; }
};

// The three kinds of event go into one list, so a test can check their order relative to each
// other as well as their times.
struct RecordingEvents final : Tamsel::Time::ITimeEventsListener {
    void OnGameMinuteElapsed(int t) override { heard.push_back("minute " + std::to_string(t)); }
    void OnGameHourElapsed(int t) override { heard.push_back("hour " + std::to_string(t)); }
    void OnGameDayElapsed(int t) override { heard.push_back("day " + std::to_string(t)); }
    std::vector<std::string> heard;
};

struct FixedGeoIp final : Tamsel::Core::ICallGeoIp {
    // An empty optional gives null, which is how a test plays the state before a geo-IP reply has
    // come.
    const Tamsel::Core::GeoIpResult* geoData() const override { return data ? &*data : nullptr; }
    // Neither callback is called; tests change the reply by writing to data directly.
    void Localize(std::function<void(const Tamsel::Core::GeoIpResult&)>, std::function<void()>) override {}
    std::optional<Tamsel::Core::GeoIpResult> data;
};

// An element that switches itself on and off as the clock says, and tells what it heard.
struct Lamp : ITimeScheduled {
    // The log is borrowed, not owned, and must outlive the lamp. Several lamps may share one log.
    Lamp(std::string name, std::vector<TimeSchedule> windows, std::vector<std::string>* log)
        : name(std::move(name)), windows(std::move(windows)), log(log) {}
    const std::vector<TimeSchedule>& Schedule() const override { return windows; }
    bool IsOnSchedule() const override { return on; }
    void Initialize() override {}
    void Dispose() override {}
    void OnTimeScheduleStart(int t) override {
        // The element keeps its own state, so the flag has to change here for IsOnSchedule to
        // answer correctly the next time the clock asks.
        on = true;
        log->push_back(name + " on " + std::to_string(t));
    }
    void OnTimeScheduleFinish(int t) override {
        on = false;
        log->push_back(name + " off " + std::to_string(t));
    }
    std::string name;
    std::vector<TimeSchedule> windows;
    std::vector<std::string>* log;
    bool on = false;
};

// Being a scene component as well as a scheduled element lets the clock notice its destruction, so
// it needs no Unregister call.
struct LampComponent final : Platform::Engine::Component, Lamp {
    explicit LampComponent(std::vector<std::string>* log) : Lamp("component", {{800, 1700}}, log) {}
};

class TimeServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shader globals outlive a single clock, so a position published by an earlier test is
        // cleared first.
        Platform::Engine::Shader::ClearGlobals();
        TimeService::Settings settings;
        settings.countryCodesWithAMPMFormat = {"US", "PH"};
        clock.Inject(settings, serverTime, events, geoIp);
    }
    // Goes to the time of day and lets one tick bring the counters there.
    void GoTo(int unifiedTime) {
        // This also returns the clock to day 0. The zero-length tick after it adds no time but
        // refreshes the counters and raises the events.
        clock.SetGameTime(unifiedTime);
        clock.Tick(0.0f);
    }

    // The clock keeps pointers to these fakes. They are declared before it so that they are
    // destroyed after it.
    FixedServerTime serverTime;
    RecordingEvents events;
    FixedGeoIp geoIp;
    TimeService clock;
};

TEST(TimeServiceConversions, UnifiedTimesAndDurations) {
    EXPECT_EQ(TimeService::ConvertToUnifiedTime(14, 30), 1430);
    EXPECT_EQ(TimeService::ConvertToUnifiedTime(25, 30), 130) << "wraps at 24 hours";
    // A duration is not wrapped at 24 hours: the same 25 and 30 that give the time 130 stay 2530
    // here.
    EXPECT_EQ(TimeService::ConvertToUnifiedDuration(25, 30), 2530);
    EXPECT_EQ(TimeService::ConvertFromUnifiedTime(1430), (TimeService::HoursAndMinutes{14, 30}));
    EXPECT_EQ(TimeService::ConvertFromUnifiedDurationToSeparateUnits(2530), (TimeService::HoursAndMinutes{25, 30}));
    EXPECT_EQ(TimeService::ConvertToDays(86399), 0);
    EXPECT_EQ(TimeService::ConvertToDays(3 * 86400 + 5), 3);

    struct Case {
        int a, b, duration, added, sumOfDurations, difference;
    };
    // CalculateDuration(a, b), AddUnifiedDurationToTime(a, b), AddDurationToDuration(a, b),
    // SubstractDurationToDuration(a, b).
    const Case cases[] = {
        {2330, 30, 100, 0, 2400, 2300}, {2350, 20, 30, 10, 2410, 2330}, {800, 930, 130, 1730, 1730, 0},
        {130, 45, 2315, 215, 215, 45},  {45, 130, 45, 215, 215, 0},     {1200, 1200, 0, 0, 2400, 0},
    };
    for (const Case& c : cases) {
        // An earlier end means the next day: 2330 to 30 is one hour, 100. Equal times give 0, not
        // a full day.
        EXPECT_EQ(TimeService::CalculateDuration(c.a, c.b), c.duration) << c.a << " to " << c.b;
        // The sum is a time of day and wraps: 2350 plus 20 minutes is 10.
        EXPECT_EQ(TimeService::AddUnifiedDurationToTime(c.a, c.b), c.added) << c.a << " + " << c.b;
        // The sum is a duration and keeps its full day: 2350 plus 20 is 2410.
        EXPECT_EQ(TimeService::AddDurationToDuration(c.a, c.b), c.sumOfDurations) << c.a << " + " << c.b;
        // Minutes borrow from hours: 130 less 45 is 90 - 45 = 45 minutes, not the 85 of plain
        // decimal subtraction.
        EXPECT_EQ(TimeService::SubstractDurationToDuration(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(TimeServiceConversions, TextsOnTheTwentyFourAndTwelveHourClocks) {
    struct Case {
        int hour, minutes;
        const char* ampm;
    };
    // Hours 0 and 12 both read as 12, with AM and PM telling them apart, and single-digit hours
    // are padded to two digits.
    const Case cases[] = {{0, 5, "12:05 AM"},  {12, 0, "12:00 PM"}, {13, -1, "01 PM"}, {11, 59, "11:59 AM"},
                          {23, 0, "11:00 PM"}, {0, -1, "12 AM"},    {9, 7, "09:07 AM"}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeService::HourToAMPM(c.hour, c.minutes), c.ampm) << c.hour << ":" << c.minutes;
    EXPECT_EQ(TimeService::ToReadable24HoursFormat(9, 5), "09:05");
    EXPECT_EQ(TimeService::ToReadable24HoursFormat(0), "00:00");
    EXPECT_EQ(TimeService::ToReadable24HoursFormat(2359), "23:59");
    EXPECT_EQ(TimeService::ToReadableAMPMFormat(1830), "06:30 PM");
}

TEST_F(TimeServiceTest, GameTimesAreWrittenWithAmPmForTheListedCountriesOnly) {
    EXPECT_EQ(clock.ToReadableGameTime(1830), "18:30") << "no geo-IP reply yet";
    geoIp.data.emplace();
    EXPECT_EQ(clock.ToReadableGameTime(1830), "18:30") << "the default country ND";
    geoIp.data->geoplugin_countryCode = "US";
    EXPECT_EQ(clock.ToReadableGameTime(1830), "06:30 PM");
    // Country codes are compared with case, so "us" does not match the listed "US".
    geoIp.data->geoplugin_countryCode = "us";
    EXPECT_EQ(clock.ToReadableGameTime(30), "00:30");
    geoIp.data->geoplugin_countryCode.reset();
    EXPECT_EQ(clock.ToReadableGameTime(30), "00:30");
}

TEST_F(TimeServiceTest, FifteenRealSecondsMakeOneGameHour) {
    // 3600 game seconds in 15 real seconds give the factor 240.
    EXPECT_FLOAT_EQ(clock.RealTimeToGameTimeFactor(), 240.0f);
    clock.Tick(1.0f);
    EXPECT_EQ(clock.GameTime(), 4) << "one real second is four game minutes";
    EXPECT_EQ(events.heard, (std::vector<std::string>{"minute 4"}));
    // Fifteen ticks of four game minutes reach 60 minutes, so the last one raises an hour event
    // beside its minute event: 15 + 1 = 16.
    for (int second = 2; second <= 15; ++second) clock.Tick(1.0f);
    EXPECT_EQ(clock.GameTime(), 100);
    EXPECT_EQ(std::count(events.heard.begin(), events.heard.end(), "hour 100"), 1);
    EXPECT_EQ(events.heard.size(), 16u) << "a minute event every tick, one hour event";

    EXPECT_EQ(clock.ConvertFromRealDurationToUnifiedDuration(15.0f), 100);
    EXPECT_EQ(clock.ConvertFromRealDurationToUnifiedDuration(22.5f), 130);
    // 375.25 real seconds times 240 are 90060 game seconds: one day, one hour and one minute, or
    // 2400 + 100 + 1.
    EXPECT_EQ(clock.ConvertFromRealDurationToUnifiedDuration(24 * 15.0f + 15.0f + 0.25f), 2501);
    EXPECT_EQ(clock.ConvertFromRealDurationToSeparateUnits(24 * 15.0f + 15.0f + 0.25f),
              (TimeService::DaysHoursAndMinutes{1, 1, 1}));
    EXPECT_FLOAT_EQ(clock.ConvertUnifiedDurationToRealSeconds(130), 22.5f);
    EXPECT_FLOAT_EQ(clock.ConvertUnifiedDurationToRealSeconds(2500), 375.0f) << "a day of 24 game hours and one more";
    EXPECT_EQ(clock.RealTime(), 1'700'000'000);
}

TEST_F(TimeServiceTest, ANewDayRaisesTheDayThenTheHourThenTheMinuteEvent) {
    clock.AdvanceGameTime(23 * 60 + 59);
    EXPECT_EQ(clock.GameTime(), 2359);
    events.heard.clear();
    clock.AdvanceGameTime(1);
    EXPECT_EQ(clock.Day(), 1);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"day 0", "hour 0", "minute 0"}));
    events.heard.clear();
    // The step passes 100 on its way, but the hour event carries the time reached, 130.
    clock.AdvanceGameTime(90);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"hour 130", "minute 130"})) << "one step, each event once";
}

TEST_F(TimeServiceTest, SetGameTimeMovesTheClockToThatTimeOfTheFirstDayAtTheNextTick) {
    clock.SetGameTime(1830);
    EXPECT_EQ(clock.GameTime(), 0) << "the counters follow at the next tick";
    clock.Tick(0.0f);
    EXPECT_EQ(clock.GameTime(), 1830);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"hour 1830", "minute 1830"}));

    // Three whole days leave the time of day at 1830, so the jump back below changes the day and
    // nothing else.
    clock.AdvanceGameTime(3 * 24 * 60);
    EXPECT_EQ(clock.Day(), 3);
    events.heard.clear();
    GoTo(1830);
    EXPECT_EQ(clock.Day(), 0);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"day 1830"})) << "only the day changed";
    // A change of day counts as elapsed even when the day number falls, here from 3 to 0.
    EXPECT_TRUE(clock.HasGameDayElapsed());
    EXPECT_FALSE(clock.HasGameHourElapsed());
}

TEST_F(TimeServiceTest, TheCyclePositionIsTheShareOfTheDayGone) {
    GoTo(1200);
    EXPECT_FLOAT_EQ(Platform::Engine::Shader::GetGlobalFloat("_CyclePosition"), 0.5f);
    GoTo(1830);
    // 18.5 hours of 3600 seconds are 66600.
    EXPECT_FLOAT_EQ(Platform::Engine::Shader::GetGlobalFloat("_CyclePosition"), 66600.0f / 86400.0f);
    // Two days less 30 minutes from 18:30 on day 0 lead to 18:00 on day 2, and 18 / 24 is 0.75.
    clock.AdvanceGameTime(2 * 24 * 60 - 30);
    EXPECT_EQ(clock.Day(), 2);
    EXPECT_FLOAT_EQ(Platform::Engine::Shader::GetGlobalFloat("_CyclePosition"), 0.75f)
        << "the day's share, not the days'";
    // The position counts whole game seconds. A fraction of 0.3 would shift it by about 0.0000035,
    // more than EXPECT_FLOAT_EQ tolerates.
    clock.Tick(0.3f / 240.0f); // a fraction of a game second
    EXPECT_FLOAT_EQ(Platform::Engine::Shader::GetGlobalFloat("_CyclePosition"), 0.75f);
}

TEST_F(TimeServiceTest, ScheduledElementsAreOnStrictlyInsideTheirWindowsAndWalkedFromTheLast) {
    std::vector<std::string> log;
    Lamp office("office", {{800, 1700}}, &log);
    Lamp street("street", {{600, 900}, {1659, 2000}}, &log);
    Lamp night("night", {{2200, 200}}, &log); // crosses midnight: never matches
    clock.Register(office);
    clock.Register(street);
    clock.Register(office);
    clock.Register(night);
    EXPECT_EQ(clock.ScheduledCount(), 3u) << "registered once";

    GoTo(800);
    EXPECT_EQ(log, (std::vector<std::string>{"street on 800"})) << "800 is outside 800-1700";
    log.clear();
    clock.AdvanceGameTime(1);
    EXPECT_EQ(log, (std::vector<std::string>{"office on 801"}));
    log.clear();
    // Windows are judged at the time reached, so the jump past 900 reports street's end with 1659.
    // Office stays on, as 1659 is still before 1700.
    GoTo(1659);
    EXPECT_EQ(log, (std::vector<std::string>{"street off 1659"})) << "its first window ended, the second starts after";
    log.clear();
    // At 1700 street is inside 1659-2000 while office has reached its excluded end. Street was
    // registered later, so it is heard first.
    clock.AdvanceGameTime(1);
    EXPECT_EQ(log, (std::vector<std::string>{"street on 1700", "office off 1700"})) << "the last registered first";
    log.clear();
    GoTo(2300);
    clock.AdvanceGameTime(2 * 60);
    EXPECT_EQ(log, (std::vector<std::string>{"street off 2300"}));

    log.clear();
    clock.Unregister(street);
    GoTo(1630);
    EXPECT_EQ(log, (std::vector<std::string>{"office on 1630"}));
    EXPECT_EQ(clock.ScheduledCount(), 2u);
}

TEST_F(TimeServiceTest, ADestroyedSceneElementIsDroppedAtTheNextChangeOfMinute) {
    std::vector<std::string> log;
    Platform::Engine::World world;
    Platform::Engine::SceneObject& building = world.CreateObject("building");
    LampComponent& lamp = building.AddComponent<LampComponent>(&log);
    clock.Register(lamp);
    GoTo(900);
    EXPECT_EQ(log, (std::vector<std::string>{"component on 900"}));

    // The lamp reference dangles from here on, so the checks below read only the clock and the
    // log, which lives outside the world.
    world.DestroyImmediate(building);
    // Destroyed elements are dropped during the schedule check, which waits for a change of
    // minute; a tick of 0 causes none.
    clock.Tick(0.0f);
    EXPECT_EQ(clock.ScheduledCount(), 1u) << "no change of minute yet";
    GoTo(1800);
    EXPECT_EQ(clock.ScheduledCount(), 0u);
    // 1800 is outside the lamp's window, yet no "off" is logged, because the clock drops a
    // destroyed element without calling it.
    EXPECT_EQ(log.size(), 1u);
}

TEST(TimeServiceSettings, TheSettingsAreReadStrictlyAndAClockNeverRunsAtInfiniteSpeed) {
    std::string error;
    // Fields absent from the JSON keep the defaults of the struct, as the sunrise and midnight
    // checks show.
    auto read = Platform::Settings::SettingsFile::Parse<TimeService::Settings>(
        R"({"realSecondsForGameHour": 30, "countryCodesWithAMPMFormat": ["US"]})", "Time", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->realSecondsForGameHour, 30);
    EXPECT_EQ(read->sunriseUnifiedTime, 600);
    EXPECT_EQ(read->midnightUnifiedTime, 0);
    EXPECT_FALSE(Platform::Settings::SettingsFile::Parse<TimeService::Settings>(R"({"realSecondsForGameHour": 0})",
                                                                                "Time", error));
    EXPECT_EQ(error, "Time: realSecondsForGameHour: must be above 0, got 0");

    FixedServerTime serverTime;
    RecordingEvents events;
    FixedGeoIp geoIp;
    TimeService clock;
    TimeService::Settings zero;
    // Settings built in code do not pass through the parser, so Inject has its own check against a
    // zero that would make the factor infinite.
    zero.realSecondsForGameHour = 0;
    Platform::Engine::LogCapture log;
    clock.Inject(zero, serverTime, events, geoIp);
    EXPECT_TRUE(log.Contains("#Time# realSecondsForGameHour must be above 0, got 0; using 15",
                             Platform::Engine::LogType::Error));
    // With the fallback of 15, these 15 seconds make exactly one game hour.
    clock.Tick(15.0f);
    EXPECT_EQ(clock.GameTime(), 100);
}

} // namespace
