// The settings menu from its layout, tapped by name, against the local game server and the desktop's sign-in
// account file: linking the signed-in account, signing off, support, the audio switches and the id copy.
#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AndroidAuthenticationSystem.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Server/Account/CallCheckLink.h"
#include "Core/Game/Server/Account/CallUpdateLink.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Audio/IMusicService.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Settings/SettingsMenuController.h"
#include "Game/UI/Settings/SettingsMenuInstaller.h"
#include "Game/UI/Tests/FeatureMenuStage.h"
#include "packages/support-adapter/Runtime/Primary/IHelpSystem.h"
#include "Platform/Clipboard/LocalClipboard.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Localization/Localization.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/SignIn/LocalGameSignInService.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Platform::Localization::Localization;
using Tamsel::Core::Tests::CatalogueTestContext;
using Tamsel::Core::Tests::LocalGameServer;
using Stage = Tamsel::Brovan::Game::UI::Testing::FeatureMenuStage;

constexpr const char* Secret = "settings-menu-secret";
// The key of the desktop sign-in's proofs, given to the server as the game gives it.
constexpr const char* SignInKey = "settings-menu-sign-in-key";
// Prefix of the paths the tests tap and read; with "audio/musicToggle" appended it names the music
// switch.
const std::string Menu = "Canvas/UI/Menus/SettingsMenu/content/";

// Records what was asked for in order, so a test can tell the FAQ page from the conversation and
// one request from two.
struct Help : Tamsel::Support::IHelpSystem {
    void ShowConversation() override { shown.push_back("conversation"); }
    void ShowFAQS() override { shown.push_back("faqs"); }
    std::vector<std::string> shown;
};

// Keeps just the muted flag, which is what the audio switches read and write. It starts unmuted
// while Sounds starts muted, so switches wired to the wrong service would show swapped values.
struct Music : Tamsel::Brovan::Game::Audio::IMusicService {
    void Tick(float) override {}
    void PlayMusicLoop(const std::string&) override {}
    void StopMusic() override {}
    void PlayMusic() override {}
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1.0f; }
    bool IsMuted() const override { return muted; }
    void SetMuted(bool value) override { muted = value; }
    bool muted = false;
};

struct Sounds : Tamsel::Core::Audio::ISoundService {
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1.0f; }
    void PlaySound(const std::string&) override {}
    bool IsMuted() const override { return muted; }
    void SetMuted(bool value) override { muted = value; }
    bool muted = true;
};

// Builds the settings menu for each test on top of a server shared by the suite. SetUp creates the
// player, the sign-in and the stage in the order they depend on each other; the tests then tap
// controls and compare the menu stack, the routes the server logged, the popup texts and the log
// lines.
class SettingsMenuTest : public ::testing::Test {
protected:
    // One server serves the whole suite; SetUp resets it, so a link made by one test does not
    // carry over to the next.
    static void SetUpTestSuite() {
        server = std::make_unique<LocalGameServer>(Secret, std::string(),
                                                   std::vector<std::string>{"--sign-in-key", SignInKey});
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        Platform::Engine::Screen::Reset();
        Localization::Reset();
        context = std::make_unique<CatalogueTestContext>(*server, Secret, [](Platform::DI::DiContainer& c) {
            Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::Core::CallCheckLink>(c);
            Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::Core::CallUpdateLink>(c);
        });
        ASSERT_TRUE(context->RegisterPlayer());
        Platform::Engine::World& world = context->calls->world;
        // Reads the same Account.json that SignInAs writes, and proves accounts with the same key
        // the server was started with; with differing keys the server would refuse the link calls
        // with error 11.
        signInService =
            std::make_unique<Platform::SignIn::LocalGameSignInService>(world, folder / "Account.json", SignInKey);
        authentication = std::make_unique<tamsel::authentication::AndroidAuthenticationSystem>(
            *signInService, context->preferences, context->calls->analytics);

        // The menu's bindings go into a container of their own and not into the one the calls use.
        container = context->calls->container.CreateSubContainer();
        Platform::DI::DiContainer& c = *container;
        c.Bind<tamsel::authentication::IAuthenticationSystem>().FromInstance(*authentication);
        c.Bind<Tamsel::Support::IHelpSystem>().FromInstance(help);
        c.Bind<Tamsel::Brovan::Game::Audio::IMusicService>().FromInstance(music);
        c.Bind<Tamsel::Core::Audio::ISoundService>().FromInstance(sounds);
        c.Bind<Platform::Clipboard::IClipboard>().FromInstance(clipboard);
        stage = std::make_unique<Stage>(
            world, c,
            std::vector<std::string>{"Brovan/UI/Popups/GenericPopup", "Brovan/UI/Popups/LoadingPopup",
                                     "Brovan/UI/SettingsMenu"},
            std::vector<std::string>{"SettingsMenuInstaller"},
            [](Platform::SceneData::ComponentRegistry& r) {
                RegisterSettingsMenuComponents(r);
                r.Register<Tamsel::Core::RestartManager>("RestartManager");
            },
            R"({"name": "Restart", "components": [{"type": "RestartManager"}]})",
            [&c](Stage& built) {
                // The manager is a component in the stage's scene, so there is an instance to bind
                // only once its object exists.
                c.Bind<Tamsel::Core::RestartManager>().FromInstance(
                    *built.Find("Restart")->GetComponent<Tamsel::Core::RestartManager>());
            });
        ASSERT_TRUE(stage->ui);
        // The tests take this flag turning true as the sign of a restart, so it has to start
        // false.
        Restart().SetInactivityCheckDisabled(false);
        // Drops the entries logged during the set-up, such as the registration, so the first
        // Routes() of a test holds only its own calls.
        server->TakeLog();
        logListener = Platform::Engine::Log::AddListener(
            [this](const Platform::Engine::LogMessage& line) { logged.push_back(line.message); });
    }

    void TearDown() override {
        // The callback captures the fixture, so it must be gone before the fixture is.
        Platform::Engine::Log::RemoveListener(logListener);
        // The stage goes first, while the container and the instances bound in it still exist.
        stage.reset();
    }

    Platform::Engine::SceneObject* Find(std::string_view path) { return stage->Find(path); }
    Tamsel::Core::RestartManager& Restart() { return *Find("Restart")->GetComponent<Tamsel::Core::RestartManager>(); }
    SettingsMenuController& Controller() { return container->Resolve<SettingsMenuController>(); }
    std::string Tap(const std::string& path) { return stage->Tap(path); }
    std::string Text(const std::string& path) { return stage->Text(path); }
    void Play() { stage->Play(); }
    void Open() {
        Controller().Show();
        Play();
        ASSERT_TRUE(Platform::UI::UITree::IsShown(context->calls->world, "Canvas/UI/Menus/SettingsMenu"));
    }
    // Replaces the account file, which decides who the next sign-in is for. The account is put
    // into the JSON as it stands, so it must hold no quotes or backslashes.
    void SignInAs(const std::string& account) {
        Platform::Engine::WriteFileAtomic(folder / "Account.json", R"({"userId": ")" + account + R"("})");
    }
    // Flips the sign-in switch on by a tap and waits until the flow has settled on its popup (without one, the
    // sign-in fails on the device and the menu is alone again).
    void FlipSignIn(bool endsInPopup = true) {
        Tap(Menu + "gameCenter/toggle");
        // The whole stack is compared in order, so a loading popup still lying over the menu does
        // not count as settled.
        const std::vector<std::string> settled = endsInPopup ? std::vector<std::string>{"SettingsMenu", "GenericPopup"}
                                                             : std::vector<std::string>{"SettingsMenu"};
        Play();
        EXPECT_TRUE(context->calls->RunUntil([&] { return Stack() == settled; }, std::chrono::seconds(4)));
        Play();
    }
    std::vector<std::string> Stack() const { return stage->Stack(); }
    // Empties the server's log as it reads: a second call returns just the routes logged since the
    // first. Entries without a route are left out.
    std::vector<std::string> Routes() {
        std::vector<std::string> routes;
        for (const auto& entry : server->TakeLog())
            if (entry.contains("route")) routes.push_back(entry["route"].get<std::string>());
        return routes;
    }
    std::string PopupMessage() { return Text("Canvas/UI/Menus/GenericPopup/content/messageLabel"); }
    void ConfirmPopup() {
        Tap("Canvas/UI/Menus/GenericPopup/content/confirmButton");
        Play();
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : logged)
            if (l == line) return true;
        return false;
    }

    static inline std::unique_ptr<LocalGameServer> server;
    // Declared before the clipboard, whose initializer builds its path from it; members are
    // initialised in the order of declaration.
    Platform::Testing::TemporaryFolder folder{"brovan_settings_menu"};
    std::unique_ptr<CatalogueTestContext> context;
    std::unique_ptr<Platform::SignIn::LocalGameSignInService> signInService;
    std::unique_ptr<tamsel::authentication::AndroidAuthenticationSystem> authentication;
    std::unique_ptr<Platform::DI::DiContainer> container;
    Help help;
    Music music;
    Sounds sounds;
    Platform::Clipboard::LocalClipboard clipboard{folder / "clipboard.txt"};
    std::unique_ptr<Stage> stage;
    std::vector<std::string> logged;
    int logListener = 0;
};

TEST_F(SettingsMenuTest, ShowsTheProfileTheSavedStatesAndTheTablesTexts) {
    Open();
    stage->ExpectDump("Game/UI/Settings/Tests/SettingsMenuDump.txt", {context->player->id_user});
    EXPECT_EQ(Text(Menu + "userIdButton/userIdLabel"), context->player->id_user);
    EXPECT_FALSE(context->player->id_user.empty());
    EXPECT_EQ(Text(Menu + "versionLabel"), "0.1");
    EXPECT_EQ(Text(Menu + "titleLabel"), Localization::GetText("UI_SETTINGS_TITLE", "UI"));
    // The label's key is built from the current language: EN put into UI_LANGUAGE_{0} gives
    // UI_LANGUAGE_EN.
    EXPECT_EQ(Text(Menu + "language/languageLabel"), Localization::GetText("UI_LANGUAGE_EN", "UI"));
    // ValueOf gives 1 for a switch that is on and 0 for one that is off; music.muted is false, so
    // its switch is on.
    EXPECT_EQ(Platform::UI::UITree::ValueOf(context->calls->world, Menu + "audio/musicToggle"), 1.0f);
    EXPECT_EQ(Platform::UI::UITree::ValueOf(context->calls->world, Menu + "audio/soundToggle"), 0.0f)
        << "the sounds start muted";
    // Nobody has signed in yet, so the saved state is not 1 and the switch is off.
    EXPECT_EQ(Platform::UI::UITree::ValueOf(context->calls->world, Menu + "gameCenter/toggle"), 0.0f);

    // Both taps reverse the start: music goes from on to off, hence muted, and sound from off to
    // on, hence unmuted.
    Tap(Menu + "audio/musicToggle");
    Tap(Menu + "audio/soundToggle");
    EXPECT_TRUE(music.muted);
    EXPECT_FALSE(sounds.muted);

    Tap(Menu + "support/contactButton");
    EXPECT_EQ(help.shown, std::vector<std::string>{"faqs"});
}

TEST_F(SettingsMenuTest, TheIdCopyFillsTheClipboardAndTellsSo) {
    Open();
    Tap(Menu + "userIdButton");
    Play();
    EXPECT_EQ(clipboard.GetText(), context->player->id_user);
    EXPECT_EQ(Platform::Engine::ReadFile(folder / "clipboard.txt").value_or(""), context->player->id_user);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"SettingsMenu", "GenericPopup"}));
    EXPECT_EQ(Text("Canvas/UI/Menus/GenericPopup/content/titleLabel"),
              Localization::GetText("UI_USER_ID_COPIED_TITLE", "UI"));
    EXPECT_EQ(PopupMessage(), Localization::GetText("UI_USER_ID_COPIED_DESC", "UI"));
    ConfirmPopup();
    EXPECT_EQ(Stack(), std::vector<std::string>{"SettingsMenu"});
}

// Goes through a first link and a repeated sign-in. The server answers CheckLink with error 1902
// while the account belongs to no player, and the flow then goes on to UpdateLink. The second time
// the account is linked already, so no UpdateLink follows and confirming the popup restarts
// nothing.
TEST_F(SettingsMenuTest, ANewAccountIsLinkedAndTheConfirmRestartsThenItIsOnlyToldItIsLinked) {
    SignInAs("platform-1");
    Open();
    FlipSignIn();
    EXPECT_EQ(Routes(), (std::vector<std::string>{"User/CheckLink", "User/UpdateLink"}));
    EXPECT_TRUE(Logged("CheckLink error: 1902"));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"SettingsMenu", "GenericPopup"})) << "the loading popup is gone";
    EXPECT_EQ(PopupMessage(), Localization::GetText("UI_SETTINGS_SUCCESS_LINKED_MESSAGE", "UI"));
    // 1 is the value GameCenterWidget::Refresh compares with, so a later refresh shows the switch
    // on.
    EXPECT_EQ(context->preferences.GetInt(tamsel::authentication::AuthenticationPreferences::HasBeenAuthenticated), 1);
    // Linking alone must not restart; that waits for the confirm.
    EXPECT_FALSE(Restart().isInactivityCheckDisabled());
    ConfirmPopup();
    EXPECT_TRUE(Restart().isInactivityCheckDisabled()) << "restarted into the linked account";

    // Signed in again with the same account: linked already, told, no restart.
    Restart().SetInactivityCheckDisabled(false);
    // The switch is on after the link, so this tap signs off.
    Tap(Menu + "gameCenter/toggle");
    Play();
    EXPECT_TRUE(Routes().empty()) << "signing off makes no call";
    EXPECT_TRUE(Logged("#SAVEPROGRESS# Loging off..."));
    EXPECT_EQ(Platform::UI::UITree::ValueOf(context->calls->world, Menu + "gameCenter/toggle"), 0.0f);
    FlipSignIn();
    EXPECT_EQ(Routes(), std::vector<std::string>{"User/CheckLink"});
    EXPECT_EQ(PopupMessage(), Localization::GetText("UI_SETTINGS_ALREADY_LINKED_MESSAGE", "UI"));
    ConfirmPopup();
    EXPECT_FALSE(Restart().isInactivityCheckDisabled());
    EXPECT_EQ(Stack(), std::vector<std::string>{"SettingsMenu"});
}

TEST_F(SettingsMenuTest, ARefusedLinkShowsTheFailPopupAndAFailedSignInOnlyLogs) {
    // No account file: the sign-in fails, the switch falls back, nothing is sent.
    Open();
    FlipSignIn(false);
    EXPECT_TRUE(Routes().empty());
    EXPECT_EQ(Stack(), std::vector<std::string>{"SettingsMenu"});
    EXPECT_EQ(Platform::UI::UITree::ValueOf(context->calls->world, Menu + "gameCenter/toggle"), 0.0f);
    EXPECT_TRUE(Logged("OnSocialConnectButtonClick Authenticate error: Canceled"));

    // This player is linked to one account; a second one cannot be linked to it.
    SignInAs("platform-2");
    FlipSignIn();
    ConfirmPopup();
    // Empties the log of platform-2's successful link, so the check below sees only the calls for
    // platform-3.
    Routes();
    // Signs platform-2 off; the tap in FlipSignIn turns the switch on only if it is off before.
    Tap(Menu + "gameCenter/toggle");
    SignInAs("platform-3");
    FlipSignIn();
    // platform-3 belongs to nobody, so the flow goes on from CheckLink; UpdateLink is then refused
    // because the player already has platform-2.
    EXPECT_EQ(Routes(), (std::vector<std::string>{"User/CheckLink", "User/UpdateLink"}));
    EXPECT_EQ(PopupMessage(), Localization::GetText("UI_SETTINGS_FAIL_LINKED_MESSAGE", "UI"));
    // Confirming platform-2's link has set the flag, so it is cleared to show that this confirm
    // leaves it alone.
    Restart().SetInactivityCheckDisabled(false);
    ConfirmPopup();
    EXPECT_FALSE(Restart().isInactivityCheckDisabled()) << "nothing else changes";
}

// Talks to the server without the menu. Both link calls are tried with a missing and with two
// forged proofs and must fail with 11. The genuine proof for the same account then gets the
// ordinary answer to CheckLink, which shows that the proof made the difference and not the
// account.
TEST_F(SettingsMenuTest, TheServerRefusesALinkCallWithoutAProofOfTheSignIn) {
    // Turns a call into one number: 0 while it is pending, 1 on success, else the error code. A
    // success therefore differs from the refusals expected here, 11 and 1902, and fails the
    // comparison.
    const auto refusal = [this](const std::shared_ptr<Tamsel::Core::CallBase>& call) {
        int code = 0;
        call->Call([&code](Tamsel::Core::CallBase&) { code = 1; },
                   [&code](Tamsel::Core::CallBase& failed) { code = failed.errorCode; });
        EXPECT_TRUE(context->calls->RunUntil([&code] { return code != 0; }));
        return code;
    };
    // The proven account's code as the desktop sign-in gives it; the forged ones carry the same time.
    SignInAs("platform-9");
    bool signedIn = false;
    signInService->SignInInteractively([&signedIn](auto&&...) { signedIn = true; });
    ASSERT_TRUE(context->calls->RunUntil([&signedIn] { return signedIn; }));
    const std::string proof = signInService->ServerAuthCode();
    // The proof begins with its time, up to the first colon: "1700:abc" would give 1700. The
    // forged proofs reuse it, so their time cannot be what gets them refused.
    const long long issued = std::stoll(proof.substr(0, proof.find(':')));
    struct Case {
        std::string what, code;
    };
    // Each case breaks one thing: no proof at all, the right account under a wrong key, and the
    // right key for a different account.
    for (const Case& c :
         {Case{"no proof", ""},
          Case{"another key's", Platform::SignIn::LocalGameSignInService::AuthCodeFor("a-guess", "platform-9", issued)},
          Case{"another account's",
               Platform::SignIn::LocalGameSignInService::AuthCodeFor(SignInKey, "platform-8", issued)}}) {
        // The cases share the same checks, so the trace names the one that failed.
        SCOPED_TRACE(c.what);
        auto check = context->Make<Tamsel::Core::CallCheckLink>();
        check->SetId("platform-9");
        check->SetAuthCode(c.code);
        EXPECT_EQ(refusal(check), 11) << "no probing which accounts are linked";
        auto link = context->Make<Tamsel::Core::CallUpdateLink>();
        link->SetIdUser(context->player->id_user);
        link->SetId("platform-9");
        link->SetSocialNetwork("GooglePlay");
        link->SetAuthCode(c.code);
        EXPECT_EQ(refusal(link), 11) << "no linking a foreign account";
    }
    auto proven = context->Make<Tamsel::Core::CallCheckLink>();
    proven->SetId("platform-9");
    proven->SetAuthCode(proof);
    EXPECT_EQ(refusal(proven), 1902) << "a proven account is only told it is linked to nobody";
}

} // namespace
