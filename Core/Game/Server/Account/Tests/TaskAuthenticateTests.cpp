/*
 * Drives TaskAuthenticate through a built container and the sign-in system, with a fake platform
 * service at the far end, and checks when it signs in, when it completes and what it leaves in the
 * preferences. SetUp wires the container and injects the step; a test then sets the answers and
 * preferences it needs before WaitDependencies, which starts the step. With an answer prepared,
 * the step completes inside that call. Without one it stays pending while the test steps frames.
 */
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/DIAuthenticationSystemInstaller.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Server/Account/TaskAuthenticate.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/SignIn/FakeGameSignInService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using Platform::SignIn::SignInResult;
using Platform::SignIn::SignInStatus;
using tamsel::authentication::AuthenticationPreferences;

// The sign-in step over the game's sign-in system and a platform service that the test answers, in a world
// whose frames the test steps (game time, never the wall clock).
class SignInStep : public ::testing::Test {
protected:
    // Bindings come first, then Build, then the step is created in the world and injected, since
    // Inject draws on what the built container holds. The fixture's own objects are bound as
    // instances, so a test can steer the step through them later.
    void SetUp() override {
        Tamsel::Messaging::DIMessageBusInstaller().InstallBindings(container);
        Tamsel::Frameworks::Clans::DiClanSystemInstaller().InstallBindings(container);
        Tamsel::Json::DIJsonInstaller().InstallBindings(container);
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        container.Bind<Platform::SignIn::IGameSignInService>().FromInstance(service);
        container.Bind<CoreServerSettings>().FromInstance(settings);
        container.Bind<TaskManagerSettings>().FromInstance(taskSettings);
        container.Bind<User::UserModel>().AsSingle();
        container.Bind<CallFactory>().AsSingle();
        tamsel::authentication::DIAuthenticationSystemInstaller().InstallBindings(container);
        container.Build();
        step = &world.CreateObject("TaskAuthenticate").AddComponent<TaskAuthenticate>();
        container.Inject(*step);
    }
    // The development flag belongs to the application and outlives the fixture, so it goes back to
    // the value this build was compiled with; otherwise the last test's setting would leak into
    // the tests after it.
    void TearDown() override { Platform::Engine::Application::SetDevelopmentBuild(BROVAN_DEVELOPMENT_BUILD); }

    // Runs the step and steps frames until it completes or `seconds` of game time have passed.
    void RunFor(double seconds) {
        // The limit counts from the current game time, so successive calls add up: 4.9 and then
        // 0.2 bring a pending step to about 5.1 s.
        const double until = world.time().time() + seconds;
        world.RunUntil([&] { return step->IsCompleted() || world.time().time() >= until; }, 10'000);
    }
    void Prefer(int hasBeen, int hasTried) {
        preferences.SetInt(AuthenticationPreferences::HasBeenAuthenticated, hasBeen);
        preferences.SetInt(AuthenticationPreferences::HasTriedAuthentication, hasTried);
    }

    // The preferences file lies in this folder, so the folder is declared first and is destroyed
    // after the preferences.
    Platform::Testing::TemporaryFolder folder{"brovan-signin-step"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    // Declared before the world, so that it goes after the step it serves.
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Platform::SignIn::FakeGameSignInService service;
    CoreServerSettings settings;
    TaskManagerSettings taskSettings;
    // Set in SetUp to the component living on the world's object; the fixture does not delete it.
    TaskAuthenticate* step = nullptr;
};

// The rule behind the table: sign in when no try is recorded, or when the player has been signed
// in before and the platform says they are not now. Row {1, 1, true} meets neither half and makes
// no call, while {1, 0, true} signs in on the first half alone. One step serves all the rows, so
// each row must reset the service and both preferences before it starts the step again.
TEST_F(SignInStep, TriesOncePerDeviceAndAgainOnlyWhileAPlayerWhoWasSignedInIsNot) {
    const struct {
        int hasBeen, hasTried;
        bool platformSignedIn;
        bool signsIn;
    } cases[] = {
        {0, 0, false, true},  // never tried
        {0, 1, false, false}, // tried once, never signed in
        {1, 1, false, true},  // signed in before, signed out now
        {1, 1, true, false},  // still signed in
        {1, 0, true, true},   // signed in on another path, never tried here
    };
    for (const auto& c : cases) {
        // Assigned in place, which clears the recorded calls while the container's binding still
        // refers to the same object.
        service = {};
        service.silentAnswer = SignInResult{SignInStatus::Success, "gp-1"};
        service.SetSignedIn(c.platformSignedIn ? "gp-1" : "");
        Prefer(c.hasBeen, c.hasTried);
        step->WaitDependencies();
        EXPECT_TRUE(step->IsCompleted());
        EXPECT_EQ(service.calls, c.signsIn ? std::vector<std::string>{"silent"} : std::vector<std::string>{})
            << c.hasBeen << c.hasTried << c.platformSignedIn;
        // Holds for the rows that make no call too, as those start with the flag already at 1.
        EXPECT_EQ(preferences.GetInt(AuthenticationPreferences::HasTriedAuthentication), 1);
    }
}

// No silent answer is prepared, so the request stays open. The checks at 4.9 s and 5.1 s bracket
// the five-second limit, and _timeout tells this ending from an answered one.
TEST_F(SignInStep, ASignInThatNeverAnswersEndsAfterFiveSecondsOfGameTimeAndALateAnswerChangesNothing) {
    step->WaitDependencies();
    ASSERT_EQ(service.calls, std::vector<std::string>{"silent"});
    RunFor(4.9);
    EXPECT_FALSE(step->IsCompleted());
    EXPECT_FALSE(step->_timeout);
    RunFor(0.2);
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_TRUE(step->_timeout);

    // The platform answers at 6 s: the sign-in system records it, the step stays as it was.
    RunFor(0.9);
    service.interactiveAnswer = SignInResult{SignInStatus::Success, "gp-1"};
    // The open silent request is answered only now. SignInRequired leads the sign-in system on to
    // the interactive sign-in, whose prepared success sets HasBeenAuthenticated although the step
    // has already ended.
    EXPECT_TRUE(service.Answer(SignInResult{SignInStatus::SignInRequired, ""}));
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_EQ(preferences.GetInt(AuthenticationPreferences::HasBeenAuthenticated), 1);
}

// At scale 0.5 the five seconds of game time take 5 / 0.5 = 10 s of unscaled time. The first 4 s
// of game time use up 8 of those, and the second run goes on until the step completes.
TEST_F(SignInStep, TimeScaleStretchesTheTimeOut) {
    world.time().SetTimeScale(0.5f);
    step->WaitDependencies();
    RunFor(4.0);
    world.RunUntil([&] { return step->IsCompleted(); }, 10'000);
    EXPECT_NEAR(world.time().unscaledTime(), 10.0, 0.05);
}

// Both stages are answered in advance, silent with SignInRequired and interactive with Canceled,
// so the step ends without a frame being stepped. A failure must neither count as a time-out nor
// mark the player as having been authenticated.
TEST_F(SignInStep, AFailedSignInCompletesAtOnce) {
    service.silentAnswer = SignInResult{SignInStatus::SignInRequired, ""};
    service.interactiveAnswer = SignInResult{SignInStatus::Canceled, ""};
    step->WaitDependencies();
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_FALSE(step->_timeout);
    EXPECT_EQ(preferences.GetInt(AuthenticationPreferences::HasBeenAuthenticated), 0);
}

TEST_F(SignInStep, DevelopmentBuildsMayAvoidTheSignIn) {
    // Changed after SetUp has injected the step, so the test relies on the step reading this same
    // settings object when it starts.
    settings._avoidSocialLinking = true;
    for (bool development : {false, true}) {
        Platform::Engine::Application::SetDevelopmentBuild(development);
        service = {};
        // With no try recorded a sign-in is due in both passes, so only the development flag can
        // explain an empty call list.
        Prefer(0, 0);
        step->WaitDependencies();
        EXPECT_EQ(service.calls.empty(), development);
    }
}

} // namespace
