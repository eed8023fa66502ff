/*
 * Runs the sign-in systems against a fake service, a preferences file in a temporary folder and an
 * analytics recorder. Each platform test sets the fake's answer, signs in through the fixture, and
 * then compares what the callbacks, the stored flag and the recorded events say. The editor tests
 * use the same fixture but switch the development-build flag, which they must put back afterwards.
 */
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AndroidAuthenticationSystem.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/EditorAuthenticationSystem.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/IOsAuthenticationSystem.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/SignIn/FakeGameSignInService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::SignIn::SignInResult;
using Platform::SignIn::SignInStatus;
using tamsel::authentication::AuthenticationPreferences;
namespace auth = tamsel::authentication;

// The order of the members matters: the preferences are built from the folder's path, so the
// folder is constructed before them and destroyed after them.
class PlatformSignIn : public ::testing::Test {
protected:
    Platform::Testing::TemporaryFolder folder{"brovan-auth"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Platform::SignIn::FakeGameSignInService service;
    // "ok <id>" or "error <reason>".
    std::vector<std::string> outcomes;

    // The callbacks capture the fixture and not the system, so they stay valid in the test that
    // destroys the system before the answer comes.
    void SignIn(auth::IAuthenticationSystem& system) {
        system.Authenticate([this](const std::string& id) { outcomes.push_back("ok " + id); },
                            [this](const std::string& reason) { outcomes.push_back("error " + reason); });
    }
    // Name and categories of each design event, in order.
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> found;
        for (const auto* e : analytics.EventsOf<Tamsel::Analytics::DesignEvent>()) {
            std::string text = e->Name;
            // Joins the name and the categories with slashes, for example "Fail/Social/Game
            // Center/Authentication", so that one string comparison covers the whole event.
            for (const auto& c : e->Categories) text += "/" + c;
            found.push_back(text);
        }
        return found;
    }
    // The default of -1 tells a flag that was never written from a stored 0.
    int HasBeenAuthenticated() const { return preferences.GetInt(AuthenticationPreferences::HasBeenAuthenticated, -1); }
};

// Each row is a full sign-in: a silent success ends it at once, while SignInRequired leads to one
// interactive attempt whose answer is final. The stored column also serves as the expected
// success, since this system records 0 on failure.
TEST_F(PlatformSignIn, TheAndroidSystemTriesSilentlyThenOnceInteractively) {
    const struct {
        std::optional<SignInStatus> silent;
        std::optional<SignInStatus> interactive; // nullopt: not asked
        const char* outcome;
        int stored;
    } cases[] = {
        {SignInStatus::Success, std::nullopt, "ok gp-1", 1},
        {SignInStatus::SignInRequired, SignInStatus::Success, "ok gp-1", 1},
        {SignInStatus::SignInRequired, SignInStatus::Canceled, "error Canceled", 0},
    };
    for (const auto& c : cases) {
        // A fresh fake drops the answers and the call list of the row before, so the call count
        // below belongs to this row alone.
        service = {};
        outcomes.clear();
        analytics.Clear();
        // The flag starts at 1 so that the canceled row passes only if the system itself writes
        // the 0.
        preferences.SetInt(AuthenticationPreferences::HasBeenAuthenticated, 1);
        // The fake's answer carries an id only with a success.
        service.silentAnswer = SignInResult{*c.silent, c.silent == SignInStatus::Success ? "gp-1" : ""};
        if (c.interactive)
            service.interactiveAnswer =
                SignInResult{*c.interactive, c.interactive == SignInStatus::Success ? "gp-1" : ""};
        auth::AndroidAuthenticationSystem system(service, preferences, analytics);
        SignIn(system);
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
        // One call is the silent attempt alone; two mean that the interactive one followed.
        EXPECT_EQ(service.calls.size(), c.interactive ? 2u : 1u);
        EXPECT_EQ(HasBeenAuthenticated(), c.stored);
        const std::string name = c.stored ? "Success" : "Fail";
        EXPECT_EQ(DesignEvents(), std::vector<std::string>{name + "/Social/Google Play Game Services/Authentication"});
        EXPECT_EQ(system.IsAuthenticated(), c.stored == 1);
        EXPECT_EQ(system.GetUserId(), c.stored ? std::optional<std::string>("gp-1") : std::nullopt);
    }
}

// Signing off sets the stored flag to 0 but leaves the service signed in, and IsAuthenticated asks
// the service. That is why it still returns true at the end.
TEST_F(PlatformSignIn, SigningOffOnlyForgetsThatThePlayerWasSignedIn) {
    service.silentAnswer = SignInResult{SignInStatus::Success, "gp-1"};
    auth::AndroidAuthenticationSystem system(service, preferences, analytics);
    EXPECT_EQ(system.SocialNetworkName(), "GooglePlay");
    SignIn(system);
    system.SignOff();
    EXPECT_EQ(HasBeenAuthenticated(), 0);
    EXPECT_TRUE(system.IsAuthenticated());
}

// No answer is set beforehand, so the fake holds the request until Answer is called, by which time
// the system is destroyed.
TEST_F(PlatformSignIn, AnAnswerAfterTheSystemHasGoneIsDropped) {
    auto system = std::make_unique<auth::AndroidAuthenticationSystem>(service, preferences, analytics);
    SignIn(*system);
    system.reset();
    // SignInRequired is the telling status here: a living system would react to it with an
    // interactive request, which would then show up in HeldCount.
    EXPECT_TRUE(service.Answer(SignInResult{SignInStatus::SignInRequired, ""}));
    EXPECT_EQ(service.HeldCount(), 0u) << "no interactive sign-in either";
    EXPECT_TRUE(outcomes.empty());
    // Still -1, so the dropped answer wrote neither 0 nor 1.
    EXPECT_EQ(HasBeenAuthenticated(), -1);
}

// The flag is preset to the opposite of what a careless write would leave: 1 before the failure,
// which must keep it, and 0 before the success, which must raise it to 1.
TEST_F(PlatformSignIn, TheOtherPlatformTriesOnceAndKeepsTheFlagOnFailure) {
    service.interactiveAnswer = SignInResult{SignInStatus::NetworkError, ""};
    preferences.SetInt(AuthenticationPreferences::HasBeenAuthenticated, 1);
    auth::IOsAuthenticationSystem system(service, preferences, analytics);
    EXPECT_EQ(system.SocialNetworkName(), "GameCenter");
    SignIn(system);
    EXPECT_EQ(outcomes, std::vector<std::string>{"error NetworkError"});
    // There is no silent attempt before the interactive one on this platform.
    EXPECT_EQ(service.calls, std::vector<std::string>{"interactive"});
    EXPECT_EQ(HasBeenAuthenticated(), 1);
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Fail/Social/Game Center/Authentication"});

    // The same system signs in again, so a failed attempt does not block a later one.
    service.interactiveAnswer = SignInResult{SignInStatus::Success, "gc-1"};
    preferences.SetInt(AuthenticationPreferences::HasBeenAuthenticated, 0);
    SignIn(system);
    EXPECT_EQ(outcomes.back(), "ok gc-1");
    EXPECT_EQ(HasBeenAuthenticated(), 1);
}

// The development-build flag is static and outlasts a test. TearDown runs even after a failed
// assertion, so the compiled-in value is back before the next test starts.
class EditorSignIn : public PlatformSignIn {
protected:
    void TearDown() override { Platform::Engine::Application::SetDevelopmentBuild(BROVAN_DEVELOPMENT_BUILD); }
};

// Both passes use the same forcing settings, so the build flag alone decides between success with
// "forced-1" and the error.
TEST_F(EditorSignIn, ForcedOnlyInDevelopmentBuilds) {
    const auth::EditorAuthenticationSettings forced{true, "forced-1"};
    for (bool development : {true, false}) {
        Platform::Engine::Application::SetDevelopmentBuild(development);
        outcomes.clear();
        // Built after the flag is set, so that construction and sign-in both happen under the
        // build kind being tested.
        auth::EditorAuthenticationSystem system(forced);
        SignIn(system);
        EXPECT_EQ(system.IsAuthenticated(), development);
        if (development) {
            EXPECT_EQ(outcomes, std::vector<std::string>{"ok forced-1"});
            EXPECT_EQ(system.GetUserId(), "forced-1");
            system.SignOff();
            EXPECT_FALSE(system.IsAuthenticated());
        } else {
            EXPECT_EQ(outcomes, std::vector<std::string>{"error Force user social is false, so authentication error"});
            EXPECT_EQ(system._forcedEditorSocialUserId, "") << "no platform id outside development builds";
        }
    }
}

// Load is called once under each flag value in the same process, which also shows that an earlier
// result is not kept when the flag changes.
TEST_F(EditorSignIn, TheSettingsFileIsReadOnlyInDevelopmentBuilds) {
    Platform::Engine::Application::SetDevelopmentBuild(false);
    EXPECT_EQ(auth::EditorAuthenticationSettings::Load()._forcedEditorSocialUserId, "");
    Platform::Engine::Application::SetDevelopmentBuild(true);
    const auth::EditorAuthenticationSettings shipped = auth::EditorAuthenticationSettings::Load();
    // The shipped file holds an id of 24 characters but leaves forcing off, so with these settings
    // the editor's sign-in fails until someone turns it on.
    EXPECT_FALSE(shipped._forceEditorSocial);
    EXPECT_EQ(shipped._forcedEditorSocialUserId.size(), 24u);
}

} // namespace
