/*
 * Checks the session count and the day and hour arithmetic on a service built over a clock, a
 * profile and a preferences file. Tests set the profile with Account and the server time with At,
 * and the service sees both at its next call because it holds references. The table tests run the
 * edges around UTC midnight, where a rounded time would land on the wrong day. The last test
 * builds the service through the installer and a container instead.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Messaging/MessageBusController.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/User/UserModel.h"
#include "Modules/Session/Runtime/Primary/SessionModuleInstaller.h"
#include "Modules/Session/Runtime/Primary/SessionService.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Tamsel::Brovan::Session::ISessionService;
using Tamsel::Brovan::Session::SessionService;

constexpr std::int32_t DAY = 86400;
constexpr std::int32_t HOUR = 3600;
// 2024-01-01 00:00:00 UTC.
constexpr std::int32_t MIDNIGHT = 1704067200;

// Members are built in declaration order and the later ones take the earlier ones as arguments, so
// the order matters: sessions comes last because it refers to clock, user and preferences.
class SessionServiceTest : public ::testing::Test {
protected:
    void At(std::int32_t serverTime) { clock.SetServerReferenceTime(serverTime); }
    // The profile as the login reply leaves it.
    void Account(std::int32_t firstSession, bool firstSessionOfDay) {
        user.first_session = firstSession;
        user.isfirstSessionOfDay = firstSessionOfDay;
    }

    Platform::Engine::Time frames;
    Platform::Engine::DeviceClock device{frames, 1'000'000.0};
    Tamsel::Messaging::MessageBus local;
    Tamsel::Kernel::MessageBusController bus{local};
    Tamsel::Core::ServerTimeController clock{bus, frames, device};
    Tamsel::Json::Testing::JsonTestSystem json;
    Tamsel::Core::User::UserModel user{json.json};
    // Declared before preferences so that the folder is destroyed after them.
    Platform::Testing::TemporaryFolder folder{"sessions"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    SessionService sessions{clock, user, preferences};
};

TEST_F(SessionServiceTest, ANewAccountStartsAtNoSessionsAndCountsUpAcrossRestarts) {
    Account(MIDNIGHT + 10 * HOUR, true);
    // Two minutes into the account's first session and on the same UTC day, so both conditions for
    // a start at 0 hold.
    At(MIDNIGHT + 10 * HOUR + 120);
    EXPECT_EQ(sessions.GetSessionCount(), 0);
    EXPECT_FALSE(preferences.HasKey(SessionService::SESSION_COUNT_KEY)) << "nothing is written until a session counts";

    sessions.AddActiveSessionToCount();
    EXPECT_EQ(sessions.GetSessionCount(), 1);
    sessions.AddActiveSessionToCount(); // the game scene entered again
    EXPECT_EQ(preferences.GetInt(SessionService::SESSION_COUNT_KEY), 2);

    // A second Preferences on the same file plays the restart. Profile and clock still describe a
    // first session, so a lost count would show as 0 and not 2.
    Platform::Engine::Preferences reopened(folder / "prefs.json");
    SessionService afterRestart(clock, user, reopened);
    EXPECT_EQ(afterRestart.GetSessionCount(), 2);
}

TEST_F(SessionServiceTest, WithNothingStoredOnlyTheAccountsFirstSessionCountsAsNone) {
    struct Case {
        const char* what;
        std::int32_t firstSession;
        bool firstSessionOfDay;
        std::int32_t now;
        int count;
    };
    // A count of 0 needs both the flag and the matching day: the second and fourth rows fail on
    // the day, the third on the flag.
    const Case cases[] = {
        {"a new account on its first day", MIDNIGHT + HOUR, true, MIDNIGHT + 23 * HOUR, 0},
        {"a reinstall by a player who began on an earlier day", MIDNIGHT - 3 * DAY, true, MIDNIGHT + HOUR, 1},
        {"a later session of the account's first day", MIDNIGHT + HOUR, false, MIDNIGHT + 2 * HOUR, 1},
        // Counted on the exact seconds: on a float day this second day would still be the first.
        {"an account made 30 s before midnight, back 30 s after it", MIDNIGHT - 30, true, MIDNIGHT + 30, 1},
    };
    for (const Case& c : cases) {
        // A count stored by the row before would hide the fallback under test.
        preferences.DeleteAll();
        Account(c.firstSession, c.firstSessionOfDay);
        At(c.now);
        EXPECT_EQ(sessions.GetSessionCount(), c.count) << c.what;
        sessions.AddActiveSessionToCount();
        EXPECT_EQ(sessions.GetSessionCount(), c.count + 1) << c.what;
    }
}

TEST_F(SessionServiceTest, DaysAreUtcCalendarDaysAndHoursAreExact) {
    struct Case {
        const char* what;
        std::int32_t firstSession;
        std::int32_t now;
        int days;
        float hours;
    };
    // In "the same day", 00:01:00 to 23:59:59 is 86399 - 60 = 86339 s, which is DAY - 61. A first
    // session of 0 counts from 1970: 1704067200 / 86400 = 19723 days.
    const Case cases[] = {
        {"noon to noon two days later", MIDNIGHT + 12 * HOUR, MIDNIGHT + 2 * DAY + 12 * HOUR, 2, 48.0f},
        {"the same day", MIDNIGHT + 60, MIDNIGHT + DAY - 1, 0, static_cast<float>(DAY - 61) / 3600.0f},
        {"one minute across midnight", MIDNIGHT - 30, MIDNIGHT + 30, 1, 60.0f / 3600.0f},
        {"just before midnight", MIDNIGHT + 12 * HOUR, MIDNIGHT + DAY - 1, 0,
         static_cast<float>(12 * HOUR - 1) / 3600.0f},
        {"an hour and a half", MIDNIGHT + 12 * HOUR, MIDNIGHT + 13 * HOUR + 1800, 0, 1.5f},
        {"no first session known", 0, MIDNIGHT, 19723, static_cast<float>(MIDNIGHT) / 3600.0f},
    };
    for (const Case& c : cases) {
        // The flag plays no part in days or hours, so one value serves all rows.
        Account(c.firstSession, false);
        At(c.now);
        EXPECT_EQ(sessions.GetDaysSinceFirstSession(), c.days) << c.what;
        EXPECT_FLOAT_EQ(sessions.GetHoursSinceFirstSession(), c.hours) << c.what;
    }
}

TEST(SessionServiceDayIndex, MidnightUtcStartsTheDayToTheSecond) {
    EXPECT_EQ(SessionService::DayIndex(MIDNIGHT), 19723);
    EXPECT_EQ(SessionService::DayIndex(MIDNIGHT - 1), 19722);
    // Floats near this value are 128 apart and MIDNIGHT is one of them, so a time less than 64 s
    // before it would round up into the next day.
    EXPECT_EQ(SessionService::DayIndex(MIDNIGHT - 63), 19722) << "a 32-bit float rounds this up to midnight";
    EXPECT_EQ(SessionService::DayIndex(0), 0);
    EXPECT_EQ(SessionService::DayIndex(-1), -1);
    // Divides evenly, so the correction for negative remainders must not take off a further day.
    EXPECT_EQ(SessionService::DayIndex(-DAY), -1);
}

TEST_F(SessionServiceTest, TheInstallerBindsOneServiceOverTheProjectsClockProfileAndPreferences) {
    Platform::DI::DiContainer container;
    // The fixture's own objects are bound, so At and Account still steer the service that the
    // container makes.
    container.Bind<Tamsel::Core::ServerTimeController>().FromInstance(clock);
    container.Bind<Tamsel::Core::User::UserModel>().FromInstance(user);
    container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
    Tamsel::Brovan::Session::SessionModuleInstaller().InstallBindings(container);
    container.Build();

    ISessionService& service = container.Resolve<ISessionService>();
    EXPECT_EQ(&service, &container.Resolve<ISessionService>());
    Account(MIDNIGHT, false);
    At(MIDNIGHT + DAY);
    service.AddActiveSessionToCount();
    // Nothing is stored and the flag is false, so the count starts at 1 and the first session
    // writes 2.
    EXPECT_EQ(preferences.GetInt(SessionService::SESSION_COUNT_KEY), 2);
    EXPECT_EQ(service.GetDaysSinceFirstSession(), 1);
}

} // namespace
