/*
 * Runs a help desk provider against a recording service and a recording push source, and compares
 * the calls it made, in order, as text. The fixture holds the collaborators and lends their
 * addresses, so each test's provider must go before the fixture does. One test reaches the
 * provider through the dependency container instead, and the last one only reads settings, from
 * the named file and from a JSON string. Opened pages are recorded in static state of the
 * application class, which the fixture clears around each test.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/User/UserModel.h"
#include "packages/support-adapter/Runtime/Primary/HelpDeskCoreInstaller.h"
#include "packages/support-adapter/Runtime/Primary/HelpDeskSettings.h"
#include "packages/support-adapter/Runtime/Primary/IHelpSystem.h"
#include "packages/support-adapter/Runtime/Secondary/HelpDeskProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/HelpDesk/RecordingHelpDeskService.h"
#include "Platform/Notifications/RecordingPushMessagingService.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Support;
using Platform::HelpDesk::RecordingHelpDeskService;
using Strings = std::vector<std::string>;

class HelpDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The id and the settings have to be in place before Provider() is called, because the
        // provider installs the service and logs in while it is being constructed.
        user.id_user = "player-1";
        settings.ApiKey = "SECRET-KEY";
        settings.DomainName = "help.example";
        settings.AppIdAndroid = "android-app";
        // Differs from the Android id, so the expected "android-app" shows which of the two the
        // provider chose.
        settings.AppIdIos = "other-app";
        // The list of opened pages outlives a fixture. Without this a test that counts them could
        // see pages from an earlier test.
        Platform::Engine::Application::ClearOpenedURLs();
    }
    void TearDown() override { Platform::Engine::Application::ClearOpenedURLs(); }

    // Makes a new provider on each call. It gets the addresses of fixture members, while the
    // caller owns it through a local pointer that is released before the fixture is torn down.
    std::unique_ptr<HelpDeskProvider> Provider() {
        return std::make_unique<HelpDeskProvider>(HelpDeskProvider::Collaborators{&user, &service, &push, &preferences},
                                                  settings);
    }
    // Each call with its arguments; the configurations left out.
    Strings Calls() const {
        // The arguments are parsed and dumped again, which puts their keys in alphabetical order.
        // Expected strings must list them that way, for example "apiKeySet" before "appId".
        Strings calls;
        for (const auto& call : service.Calls()) {
            nlohmann::json args = nlohmann::json::parse(call.args);
            args.erase("config");
            calls.push_back(call.call + " " + args.dump());
        }
        return calls;
    }

    // Members are built in this order: the preferences need the folder's path, and the user model
    // needs the JSON system.
    Platform::Testing::TemporaryFolder folder{"help_desk"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Tamsel::Json::Testing::JsonTestSystem json;
    Tamsel::Core::User::UserModel user{json.json};
    RecordingHelpDeskService service;
    Platform::Notifications::RecordingPushMessagingService push;
    HelpDeskSettings settings;
};

// The player is the help desk's user by id; no proof of identity is claimed, least of all the push token.
TEST_F(HelpDeskTest, MadeItInstallsTheServiceAndLogsThePlayerInWithTheStoredTokenAsTheDevicesOnly) {
    auto provider = Provider();
    // Constructing the provider is enough to cause both calls; no screen has been asked for yet.
    EXPECT_EQ(Calls(),
              (Strings{R"(install {"apiKeySet":true,"appId":"android-app","domainName":"help.example"})",
                       R"(login {"authTokenSet":false,"email":"","identifier":"player-1","name":"player-1"})"}))
        << "no stored token: none registered";
    // Read from the raw call because Calls() drops the configuration. The ordered JSON type keeps
    // the keys as they were written, so the comparison covers their order too.
    const nlohmann::ordered_json install = nlohmann::ordered_json::parse(service.Calls()[0].args)["config"];
    EXPECT_EQ(install.dump(), R"({"enableInAppNotification":"yes","enableLogging":"yes","screenOrientation":1,)"
                              R"("supportedFileFormats":["token"]})");
    // The recorded call tells only whether a key was set. The key itself must not appear anywhere
    // in the arguments.
    EXPECT_EQ(service.Calls()[0].args.find("SECRET-KEY"), std::string::npos);

    // Token and id change after the provider was made, so the calls below prove that both are read
    // again when a screen opens.
    preferences.SetString(HelpDeskProvider::LastTokenKey, "PUSH-TOKEN");
    user.id_user = "player-2";
    provider->ShowFAQS();
    const Strings calls = Calls();
    // The last four calls belong to ShowFAQS. The service records only the token's length, and
    // "PUSH-TOKEN" has 10 characters.
    EXPECT_EQ(Strings(calls.end() - 4, calls.end()),
              (Strings{R"(install {"apiKeySet":true,"appId":"android-app","domainName":"help.example"})",
                       R"(login {"authTokenSet":false,"email":"","identifier":"player-2","name":"player-2"})",
                       R"(registerDeviceToken {"token_length":10})", R"(showFAQs {})"}))
        << "each screen logs in again with the current id";
    const nlohmann::ordered_json screen = nlohmann::ordered_json::parse(service.Calls().back().args)["config"];
    EXPECT_EQ(screen.dump(),
              R"({"enableContactUs":"after_viewing_faqs","gotoConversationAfterContactUs":"no","requireEmail":"no",)"
              R"("hideNameAndEmail":"no","enableFullPrivacy":"no","showSearchOnNewConversation":"no",)"
              R"("showConversationResolutionQuestion":"yes","enableTypingIndicator":"yes",)"
              R"("showConversationInfoScreen":"yes"})");
    // One page in total: constructing the provider opened none, and ShowFAQS opened one.
    ASSERT_EQ(Platform::Engine::Application::openedURLs().size(), 1u);
    EXPECT_TRUE(Platform::Engine::Application::openedURLs()[0].starts_with("file:///"));
    EXPECT_TRUE(Platform::Engine::Application::openedURLs()[0].ends_with("FAQ.html"));

    provider->ShowFAQS("billing");
    provider->ShowConversation();
    const Strings later = Calls();
    // ShowConversation adds four calls of its own (install, login, token, screen), so the section
    // call made just before it is fifth from the end.
    EXPECT_EQ(later[later.size() - 5], R"(showFAQSection {"sectionId":"billing"})");
    EXPECT_EQ(later.back(), R"(showConversation {})");
    // The billing page is still the last one opened, although a conversation was shown after it.
    EXPECT_TRUE(Platform::Engine::Application::openedURLs().back().ends_with("FAQ.html#billing"));
}

TEST_F(HelpDeskTest, OnlyTheServicesOwnPushMessagesAreHandedToItAndANewTokenIsRegistered) {
    auto provider = Provider();
    // Skips the calls made during construction, so that only those caused by the push events are
    // compared.
    const std::size_t before = service.Calls().size();
    // Three cases in turn: no origin, a foreign origin and the service's own. Only the third may
    // reach the service.
    push.RaiseMessage({"1", "x", {{"text", "no origin"}}});
    push.RaiseMessage({"2", "x", {{"origin", "someone-else"}, {"text", "hello"}}});
    push.RaiseMessage({"3", "x", {{"origin", "local-helpdesk"}, {"text", "a reply"}}});
    // A token that arrives while the provider lives is registered at once, without a screen being
    // opened; "NEW-TOKEN" has 9 characters.
    push.RaiseToken("NEW-TOKEN");
    const Strings calls = Calls();
    EXPECT_EQ(
        Strings(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()),
        (Strings{R"(handlePushNotification {"keys":["origin","text"]})", R"(registerDeviceToken {"token_length":9})"}));
    // The push source and the service outlive the provider, so its destruction has to detach both
    // handlers and the delegate. Counts cannot be negative, so a sum of zero means that neither
    // handler is left.
    provider.reset();
    EXPECT_EQ(push.TokenHandlerCount() + push.MessageHandlerCount(), 0u);
    EXPECT_EQ(service.Delegate(), nullptr);
}

TEST_F(HelpDeskTest, TheInstallerBindsTheHelpSystemOverTheProviderMadeWhenFirstNeeded) {
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Core::User::UserModel>().FromInstance(user);
    container.Bind<Platform::HelpDesk::IHelpDeskService>().FromInstance(service);
    container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
    HelpDeskCoreInstaller().InstallBindings(container);
    container.Build();
    // Binding and building must not create the provider, since its construction would already show
    // up as calls here.
    EXPECT_TRUE(service.Calls().empty());
    container.Resolve<IHelpSystem>().ShowFAQS();
    EXPECT_EQ(Calls().back(), R"(showFAQs {})");
    // The container still holds the provider at this point, so the service keeps its delegate.
    EXPECT_NE(service.Delegate(), nullptr);
}

TEST(HelpDeskSettings, TheShippedFileLeavesTheKeysEmptyAndTakesTheOptionsByName) {
    std::string error;
    const auto shipped = Platform::Settings::SettingsFile::Load<HelpDeskSettings>("HelpDeskSettings", error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_TRUE(shipped->ApiKey.empty() && shipped->DomainName.empty() && shipped->AppIdAndroid.empty());
    EXPECT_EQ(shipped->screenOrientation, HELP_DESK_SETTINGS_SCREEN_ORIENTATION::SCREEN_ORIENTATION_PORTRAIT);
    // Options are matched by name, so a word that is none of them makes the whole parse fail.
    EXPECT_FALSE(
        Platform::Settings::SettingsFile::Parse<HelpDeskSettings>(R"({"enableLogging": "maybe"})", "x", error));
}

} // namespace
