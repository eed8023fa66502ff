/*
 * Checks what the assertion system returns and what it reports, with a recording analytics
 * provider to receive the events. The fixture builds the system directly on its own settings and
 * recorder; a check is run, then the recorded event is read back through OnlyMessage and cut down
 * by Head, so that expected texts need not include the stack. The last test goes through the
 * container instead, to cover the installer's bindings.
 */
#include "Core/Frameworks/Assertion/AssertionSystem.h"
#include "Core/Frameworks/Assertion/DiAssertionSystemInstaller.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tamsel::Frameworks::Assertion::Systems;
using Tamsel::Analytics::ErrorEvent;
using Tamsel::Analytics::RecordingAnalyticsProvider;

// Every instance gives the same text, so two of them tell comparison by identity from comparison
// by text.
class Named : public Platform::Object {
public:
    std::string ToString() const override { return "named"; }
};

class AssertionSystemTest : public ::testing::Test {
protected:
    // Declared ahead of the system because members are built in this order and the system's
    // constructor takes both the settings and the recorder.
    AssertionSystemSettings settings;
    RecordingAnalyticsProvider analytics;
    AssertionSystem system{settings, analytics};

    // The message of the only event sent, or "" when none was.
    std::string OnlyMessage() {
        auto events = analytics.EventsOf<ErrorEvent>();
        // Several events give "" as well, so a check that reports twice fails a case that expects
        // a text.
        if (events.size() != 1) return "";
        EXPECT_EQ(events[0]->Name, "ASSERTION_FAILED");
        EXPECT_EQ(events[0]->Severity, ErrorEvent::ESeverity::Debug);
        return events[0]->Message;
    }
    // With no stack in the message, find gives npos and substr keeps the whole text, so "" stays
    // "".
    static std::string Head(const std::string& message) { return message.substr(0, message.find("\nStack: ")); }
};

TEST_F(AssertionSystemTest, APassingCheckSendsNothing) {
    EXPECT_TRUE(system.IsEqual(0, 0, "same"));
    EXPECT_TRUE(system.IsTrue(true));
    EXPECT_TRUE(system.IsEqual("a", "a"));
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(AssertionSystemTest, AFailingCheckReportsExpectedReceivedAndTheStack) {
    EXPECT_FALSE(system.IsEqual(0, 5, "zero wanted"));
    std::string message = OnlyMessage();
    EXPECT_EQ(Head(message), "zero wanted\nExpected: 0 Received: 5");
    EXPECT_NE(message.find("\nStack: "), std::string::npos);
    EXPECT_NE(message.find("testing::Test::Run"), std::string::npos) << "the stack reaches the caller: " << message;
    EXPECT_EQ(message.find("AssertionSystem::Check"), std::string::npos) << "but starts above the system itself";
}

TEST_F(AssertionSystemTest, ExpectedAndReceivedTexts) {
    Named a, b;
    struct Case {
        const char* name;
        std::function<bool(AssertionSystem&)> check;
        bool outcome;
        const char* head; // "" when nothing is due
    };
    // The two IsEqual float cases bracket the tolerance near 1: a gap of about 0.0000005 counts as
    // equal, one of 0.00001 does not. A bare pair of nullptr would fit both the object and the
    // const char* overloads, hence the cast.
    const std::vector<Case> cases{
        {"int OnTrue reports a true check", [](auto& s) { return s.IsEqual(0, 0, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: Not 0 Received: 0"},
        {"int not equal", [](auto& s) { return s.IsNotEqual(3, 3, "m"); }, false, "m\nExpected: 3 Received: 3"},
        {"float close enough", [](auto& s) { return s.IsEqual(1.0f, 1.0000005f, "m"); }, true, ""},
        {"float too far", [](auto& s) { return s.IsEqual(1.0f, 1.00001f, "m"); }, false,
         "m\nExpected: 1 Received: 1.00001"},
        {"float not equal", [](auto& s) { return s.IsNotEqual(0.5f, 0.5f, "m"); }, false,
         "m\nExpected: NOT 0.5 Received: 0.5"},
        {"float not equal OnTrue", [](auto& s) { return s.IsNotEqual(0.5f, 0.25f, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: NOT Not 0.5 Received: 0.25"},
        {"text", [](auto& s) { return s.IsEqual("x", "y", "m"); }, false, "m\nExpected: x Received: y"},
        {"text OnTrue", [](auto& s) { return s.IsNotEqual("x", "y", "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: Not x Received: y"},
        {"objects with the same text are not the same object", [&](auto& s) { return s.IsEqual(&a, &b, "m"); }, false,
         "m\nExpected: named Received: named"},
        {"object against null", [&](auto& s) { return s.IsEqual(&a, nullptr, "m"); }, false,
         "m\nExpected: named Received: null"},
        {"not null object",
         [&](auto& s) { return s.IsNotEqual(static_cast<const Platform::Object*>(nullptr), nullptr, "m"); }, false,
         "m\nExpected: Not null Received: null"},
        {"not null object OnTrue",
         [&](auto& s) {
             return s.IsNotEqual(static_cast<const Platform::Object*>(nullptr), &a, "m", EErrorMode::OnTrue);
         },
         true, "m\nExpected: null Received: named"},
        {"not the same object OnTrue", [&](auto& s) { return s.IsNotEqual(&a, &b, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: Not Not named Received: named"},
        {"is true", [](auto& s) { return s.IsTrue(false, "m"); }, false, "m\nExpected: true Received: False"},
        {"is true OnTrue", [](auto& s) { return s.IsTrue(true, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: false Received: True"},
        {"is false", [](auto& s) { return s.IsFalse(true, "m"); }, false, "m\nExpected: false Received: True"},
        {"braces are not formats", [](auto& s) { return s.IsTrue(false, "{0} {1}"); }, false,
         "{0} {1}\nExpected: true Received: False"},
    };
    for (const Case& c : cases) {
        // OnlyMessage wants exactly one event, so an event left from an earlier case would turn
        // the next expected text into "".
        analytics.Clear();
        EXPECT_EQ(c.check(system), c.outcome) << c.name;
        EXPECT_EQ(Head(OnlyMessage()), c.head) << c.name;
    }
}

TEST_F(AssertionSystemTest, SwitchedOffItSendsNothingButKeepsOutcomes) {
    // Changed after the system was built, so this also shows that the system reads the live
    // settings and not a copy taken in its constructor.
    settings.SendAnalyticOnError = false;
    // Both checks would be reported with the switch on: a false outcome under OnFalse, then a true
    // one under OnTrue.
    EXPECT_FALSE(system.IsEqual(0, 5));
    EXPECT_TRUE(system.IsEqual(0, 0, "", EErrorMode::OnTrue));
    EXPECT_TRUE(analytics.Events().empty());
}

TEST(DiAssertionSystemInstallerTest, BindsOneSystemUnderItsInterfaces) {
    Platform::DI::DiContainer c;
    AssertionSystemSettings settings;
    c.Bind<AssertionSystemSettings>().FromInstance(settings);
    // Bound under its own type too, so that the test can read the events from the recorder the
    // system writes to.
    c.BindInterfacesAndSelfTo<RecordingAnalyticsProvider>().AsSingle();
    Tamsel::Frameworks::Assertion::Installers::DiAssertionSystemInstaller().InstallBindings(c);
    IAssertionSystem& system = c.Resolve<IAssertionSystem>();
    // Equal addresses mean one object behind both bindings; two instances would differ.
    EXPECT_EQ(static_cast<IAssertionSystem*>(&c.Resolve<AssertionSystem>()), &system);
    c.Initialize();
    system.IsTrue(false, "through the container");
    EXPECT_EQ(c.Resolve<RecordingAnalyticsProvider>().Events().size(), 1u);
    c.Dispose();
}

} // namespace
