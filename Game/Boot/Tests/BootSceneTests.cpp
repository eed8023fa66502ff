/*
 * Runs the boot from the kernel's objects to the hidden splash, frame by frame, and checks the
 * order of its steps, the local services and a boot stopped by a failed login. SetUp fills the
 * registries and the scene source; Boot then binds the services, makes the kernel's objects, loads
 * the boot scene and starts the context. After that a test advances the world and looks at steps
 * by their path in the object tree. The order of the steps is read from the task log, so task
 * logging must be on before Boot. Sign-in, login and warehouses are simple fakes, with the login
 * steered by LoginScript.
 */
#include "BaseGame/UI/ConsentErrorPopup.h"
#include "BaseGame/UI/SplashScreen.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/AssetsProviders/TaskLoadBundles.h"
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Platform/Notifications/RecordingPushMessagingService.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Events/LoginErrorEvent.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Tasks/TaskManager.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Core/Game/UI/LoginErrorPopup.h"
#include "Core/Game/UI/NewVersionPopup.h"
#include "Core/Game/Video/Consent/LocalConsentService.h"
#include "Game/Boot/BootSceneComponents.h"
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/Tween/Animation.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Platform::SceneManagement::SceneManager;
using Platform::UI::UITree;
using Tamsel::Core::Task;

// The game scene as far as the boot needs it: its set-up (a wait), then the splash animation, then the hide.
const char* const gameScene = R"({"objects": [
  {"name": "GameSceneController", "components": [{"type": "SceneController", "enterTasks": "./Enter"}],
   "children": [{"name": "Enter", "components": [{"type": "TaskManager", "taskContainer": "."}],
     "children": [
       {"name": "SetUpGame", "components": [{"type": "TaskWait", "secondsToWait": 0.5, "isBoot": true}]},
       {"name": "SplashAnimation", "components": [{"type": "TaskSplashAnimation", "isBoot": true,
                                                   "dependencies": ["../SetUpGame"]}]},
       {"name": "HideSplashScreen", "components": [{"type": "TaskHideSplashScreen", "isBoot": true,
                                                    "dependencies": ["../SplashAnimation"]}]}]}]}]})";

// Boot is the initial scene, and Game is loaded asynchronously beside it. That is what gives the
// splash a load progress to show, and why the boot scene is still loaded at the end.
const char* const kernelSettingsText = R"({"initialSceneId": 0, "scenes": [
  {"sceneName": "Boot", "id": 0, "sceneControllerName": "BootSceneController", "loadType": "SYNC"},
  {"sceneName": "Game", "id": 1, "sceneControllerName": "GameSceneController", "loadType": "ADDITIVE_ASYNC"}]})";

// FAKES until the sign-in and login steps land: steps registered under the names the kernel's file gives them.
// The sign-in and the warehouses complete at once; the login completes, or publishes the login error the test
// chose and stays incomplete, as the real one does.
struct LoginScript {
    int errorCode = 0; // 0: the login succeeds
};

// The tag only makes each instantiation a type of its own, so the sign-in and the warehouses are
// registered as different components. The body is empty and leaves starting and completing to
// Task.
template <int Tag>
class CompletingStandIn : public Task {};

// Plays the login as LoginScript tells it. On an error it publishes the event and does not
// complete, so the steps that depend on it stay unstarted.
class LoginStandIn : public Task {
public:
    // Keeps plain pointers to objects the container provides. The message bus and the script must
    // therefore be bound before the kernel's objects are made, which Boot takes care of.
    void Inject(Platform::DI::DiContainer& container) override {
        Task::Inject(container);
        bus = &container.Resolve<Tamsel::Messaging::IMessageBus>();
        script = &container.Resolve<LoginScript>();
    }

protected:
    void DoStart() override {
        // The script is read when the step starts, so a test has to choose the code before the
        // boot gets this far. Code 12, for example, publishes LoginErrorEvent(2, 12).
        if (script->errorCode == 0)
            Complete();
        else
            bus->Notify(Tamsel::Core::LoginErrorEvent(2, script->errorCode));
    }

private:
    // Both stay null until Inject has run, and DoStart uses them without a check.
    Tamsel::Messaging::IMessageBus* bus = nullptr;
    LoginScript* script = nullptr;
};

// The steps' starts and completions in the order they came ("started X", "completed X"), from the step
// manager's lines.
std::vector<std::string> StepEvents(const Platform::Engine::LogCapture& log) {
    static const std::string prefix = "#Tasks# ";
    std::vector<std::string> events;
    for (const auto& message : log.Messages()) {
        const std::string& text = message.message;
        // Searching backwards from position 0 can match only at the very start, so this skips
        // every line that does not begin with the prefix.
        if (text.rfind(prefix, 0) != 0) continue;
        // The character after the leading space tells the two patterns apart, 's' for started and
        // 'c' for completed. The step's name is what stands between the prefix and the pattern:
        // "#Tasks# InitLocale started at ..." becomes "started InitLocale".
        for (const char* what : {" started at ", " completed. "}) {
            const std::size_t at = text.find(what);
            if (at == std::string::npos) continue;
            events.push_back((what[1] == 's' ? "started " : "completed ") +
                             text.substr(prefix.size(), at - prefix.size()));
        }
    }
    return events;
}

// Whether `first` completed before `second` started.
::testing::AssertionResult CompletedBeforeStart(const std::vector<std::string>& events, const std::string& first,
                                                const std::string& second) {
    // Looks for the first occurrence of each event. One that is missing is reported as a failure
    // of its own, since comparing an end iterator would make a step that did not run look like one
    // that came late.
    const auto done = std::find(events.begin(), events.end(), "completed " + first);
    const auto start = std::find(events.begin(), events.end(), "started " + second);
    if (done == events.end()) return ::testing::AssertionFailure() << first << " never completed";
    if (start == events.end()) return ::testing::AssertionFailure() << second << " never started";
    if (done < start) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << second << " started before " << first << " completed";
}

// The kernel's file and the boot scene as shipped, over the project context with the boot's services.
class BootSceneTest : public ::testing::Test {
protected:
    // Locale and localization are process-wide state, so they are set to known values here and put
    // back in TearDown. The fakes must carry the exact type names that the kernel's file uses, or
    // its steps could not be made.
    void SetUp() override {
        Platform::Engine::Device::SetLocale("en_US");
        Platform::Localization::Localization::Reset();
        Platform::Localization::Localization::SetPreferences(&preferences);
        Tamsel::Brovan::Game::Boot::RegisterBootSceneComponents(components, installers);
        components.Register<CompletingStandIn<0>>("TaskAuthenticate");
        components.Register<LoginStandIn>("TaskLoginOrRegister");
        components.Register<Tamsel::Core::Game::AssetsProviders::TaskLoadBundles>("TaskLoadBundles");
        components.Register<CompletingStandIn<1>>("TaskInitWarehouses");
        // StepEvents has nothing to read unless the step manager writes its log lines.
        taskSettings._enableTaskLogs = true;
        std::string error;
        kernelSettings =
            *Platform::Settings::SettingsFile::Parse<Tamsel::Core::KernelSettings>(kernelSettingsText, "kernel", error);
        gameSettings.URL_ANDROID_STORE = "https://store.example/brovan";
        scenes.SetRegistry(components);
        scenes.SetInstallerRegistry(installers);
        // Only the game scene is replaced by the short text above; every other name, the boot
        // scene's included, is read from the data folder.
        scenes.SetSource([](std::string_view name) -> std::optional<SceneManager::SceneText> {
            if (name == "Game") return SceneManager::SceneText{gameScene, "Game.json"};
            return SceneManager::FromDataFolder(name);
        });
    }
    // The context goes first, while the world and the preferences its objects use still exist.
    // Localization must then let go of the preferences, because that member is destroyed with the
    // fixture. The opened addresses are process-wide too and would otherwise show up in the next
    // test.
    void TearDown() override {
        context.reset();
        Platform::Localization::Localization::SetPreferences(nullptr);
        Platform::Localization::Localization::Reset();
        Platform::Engine::Device::ResetLocale();
        Platform::Engine::Application::ClearOpenedURLs();
    }

    // `push`: the push service the front end binds in place of the local one, or none.
    void Boot(Platform::Notifications::IPushMessagingService* push = nullptr) {
        // The local forms keep their files (the push token, the scheduled notifications) in the data folder.
        Platform::Engine::Application::SetPersistentDataPath(folder.path());
        context = std::make_unique<Platform::Contexts::ProjectContext>(world);
        Platform::DI::DiContainer& c = context->container();
        // The boot services' installer binds its local push service only where none is bound, so
        // the test's own has to be in the container before the kernel's objects are made.
        if (push) c.Bind<Platform::Notifications::IPushMessagingService>().FromInstance(push);
        context->Install<Tamsel::Messaging::DIMessageBusInstaller>();
        c.Bind<Tamsel::Core::KernelSettings>().FromInstance(kernelSettings);
        c.Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(taskSettings);
        c.Bind<Tamsel::Core::GameSettings>().FromInstance(gameSettings);
        c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        c.Bind<Platform::Engine::DeviceClock>().FromInstance(deviceClock);
        c.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        c.Bind<Tamsel::Core::CallFactory>().AsSingle().NonLazy(); // made first, as the server installer does
        c.Bind<LoginScript>().FromInstance(login);
        // The kernel is one of the objects made here, so it cannot be bound in advance like the
        // rest. The callback searches the new roots, inactive objects included, and binds the
        // kernel it finds.
        auto made =
            context->InstantiateObjects("BrovanKernel", [&](const std::vector<Platform::Engine::SceneObject*>& roots) {
                for (auto* root : roots)
                    if (auto* found = root->GetComponentInChildren<Tamsel::Core::Kernel>(true)) kernel = found;
                ASSERT_NE(kernel, nullptr);
                c.BindInterfacesAndSelfTo<Tamsel::Core::Kernel>().FromInstance(kernel);
            });
        ASSERT_FALSE(made.empty());
        ASSERT_TRUE(scenes.LoadScene("Boot", Platform::SceneManagement::LoadSceneMode::Single));
        context->Start();
    }

    // Usable only after Boot, since the object and its step manager are taken to exist.
    Tamsel::Core::TaskManager& KernelSteps() {
        return *UITree::Find(world, "Kernel/BootTasks", true)->GetComponent<Tamsel::Core::TaskManager>();
    }
    // A completed step also counts as started. A path that leads to no step gives false, so a
    // check that something has not started also passes while its scene is not loaded.
    bool Started(std::string_view path) {
        Task* step = StepAt(path);
        return step && (step->IsRunning() || step->IsCompleted());
    }

    // Finds inactive objects as well. The result is null if the object is missing or carries no
    // Task, and Started and Done both treat that as not reached.
    Task* StepAt(std::string_view path) {
        auto* object = UITree::Find(world, path, true);
        return object ? object->GetComponent<Task>() : nullptr;
    }
    bool Done(std::string_view path) {
        Task* step = StepAt(path);
        return step && step->IsCompleted();
    }

    // The order of these members matters, as they are made from top to bottom and destroyed in
    // reverse. The preferences need the folder, the scene manager and the device clock need the
    // world, and the context is declared after the world so that it goes before it.
    Platform::Testing::TemporaryFolder folder{"boot_scene"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Platform::SceneData::ComponentRegistry components;
    Platform::Contexts::InstallerRegistry installers;
    Tamsel::Core::KernelSettings kernelSettings;
    Tamsel::Core::TaskManagerSettings taskSettings;
    Tamsel::Core::GameSettings gameSettings;
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    LoginScript login;
    Platform::Engine::LogCapture log;
    Platform::Engine::World world;
    SceneManager& scenes = SceneManager::Of(world);
    Platform::Engine::DeviceClock deviceClock{world.time()};
    std::unique_ptr<Platform::Contexts::ProjectContext> context;
    // Not owned here: it points into the objects made by the context and stays null until Boot has
    // found the kernel.
    Tamsel::Core::Kernel* kernel = nullptr;
};

TEST_F(BootSceneTest, TheBootRunsItsStepsInOrderThenTheSplashFollowsTheGameScenesLoadAndPlaysTheSeasonsSplash) {
    // The season is stored before the boot, so that it is already in the preferences when the
    // splash animation step chooses what to play.
    Tamsel::Brovan::SplashScreen::SplashScreenUtils::SetActiveSplashID(preferences, "SEASON_01");
    Platform::Notifications::RecordingPushMessagingService push;
    Boot(&push);

    // Until the push check answers, the login waits (the push controller must hear it).
    world.Run(60);
    // Exactly one check was made and the sign-in is through, so of the login's prerequisites it is
    // the unanswered push check that holds it back.
    EXPECT_EQ(push.CheckCount(), 1);
    EXPECT_TRUE(Done("Kernel/BootTasks/Authenticate"));
    EXPECT_FALSE(Started("Kernel/BootTasks/LoginOrRegister"));
    // It answers on a thread of its own; the step completes at the main thread's next frame.
    std::thread answering([&push] { push.Answer(Platform::Notifications::PushDependencyStatus::Available); });
    // After the join the answer has certainly been given, yet the step must still be open: the
    // answer may not complete it from the other thread. The single frame below is enough to finish
    // it.
    answering.join();
    EXPECT_FALSE(Done("Kernel/BootTasks/InitializePushServices"));
    world.Step();
    EXPECT_TRUE(Done("Kernel/BootTasks/InitializePushServices"));

    auto* splash = world.FindObjectOfType<Tamsel::Game::UI::SplashScreen>(true);
    ASSERT_NE(splash, nullptr);

    std::vector<float> progress;
    // The condition doubles as a sampler, noting the splash's progress each time it is asked.
    // Before the splash is initialized there is no meaningful value to note.
    const bool finished = world.RunUntil(
        [&] {
            if (splash->IsInitialized()) progress.push_back(splash->Progress());
            return Done("GameSceneController/Enter/HideSplashScreen");
        },
        600);
    ASSERT_TRUE(finished);

    const char* const kernelSteps[] = {"InitLocale",      "InitControllers", "InitializePushServices",
                                       "ConsentForm",     "IDFATracking",    "Authenticate",
                                       "LoginOrRegister", "LoadBundles",     "InitWarehouses",
                                       "TrackAppLaunch",  "InitRegionChat",  "TestMediationIntegration"};
    for (const char* name : kernelSteps) EXPECT_TRUE(Done("Kernel/BootTasks/" + std::string(name))) << name;
    // Consent and tracking, then the sign-in, then the login once the language and push messaging are set up;
    // the data steps and the launch report after the login; the boot scene's step once the kernel's boot is
    // over; the splash goes once the game scene is set up.
    const std::vector<std::string> events = StepEvents(log);
    // Each pair reads "the first completes before the second starts". Steps without a pair, such
    // as InitRegionChat, only have to be complete by the end; their place in the order is left
    // open.
    const std::pair<const char*, const char*> before[] = {{"ConsentForm", "IDFATracking"},
                                                          {"IDFATracking", "Authenticate"},
                                                          {"Authenticate", "LoginOrRegister"},
                                                          {"InitLocale", "LoginOrRegister"},
                                                          {"InitializePushServices", "LoginOrRegister"},
                                                          {"LoginOrRegister", "LoadBundles"},
                                                          {"LoginOrRegister", "InitWarehouses"},
                                                          {"LoginOrRegister", "TrackAppLaunch"},
                                                          {"InitWarehouses", "RefreshSplashScreen"},
                                                          {"LoadBundles", "RefreshSplashScreen"},
                                                          {"RefreshSplashScreen", "SetUpGame"},
                                                          {"SetUpGame", "SplashAnimation"},
                                                          {"SplashAnimation", "HideSplashScreen"}};
    for (const auto& [first, second] : before) EXPECT_TRUE(CompletedBeforeStart(events, first, second));
    EXPECT_TRUE(KernelSteps().bootCompleted());

    EXPECT_EQ(kernel->currentScene->sceneName, "Game");
    EXPECT_TRUE(scenes.IsLoaded("Boot")) << "the game scene comes beside the boot scene";
    // The splash showed the game scene's load rising to its end.
    ASSERT_FALSE(progress.empty());
    // A value strictly between 0 and 1 shows that the bar really moved. A jump from 0 straight to
    // 1 would satisfy the two checks that follow.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
    EXPECT_EQ(*std::max_element(progress.begin(), progress.end()), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "the bar never goes back";
    EXPECT_NE(UITree::TextOf(world, "SplashCanvas/SplashScreen/Tip/TipLabel"), "");
    // The season's splash, not the default one.
    auto played = [&](const char* name) {
        // The animations are looked up even while inactive, and an animation counts as played once
        // it has recorded a call.
        auto* object = UITree::Find(world, std::string("SplashCanvas/SplashAnimations/") + name, true);
        return !object->GetComponent<Platform::Tween::Animation>()->recordedCalls().empty();
    };
    EXPECT_TRUE(played("Season01"));
    EXPECT_FALSE(played("Default"));

    world.Run(60);
    EXPECT_FALSE(splash->gameObject().activeSelf()) << "hidden at the end of the boot";
    EXPECT_FALSE(splash->IsVisible());
}

TEST_F(BootSceneTest, WithoutThePlatformsServicesTheLocalFormsLetTheBootThrough) {
    Boot();
    ASSERT_TRUE(world.RunUntil([&] { return KernelSteps().bootCompleted(); }, 300));
    // The cast gives null if the container holds some other consent service, so this also proves
    // that the local one was bound.
    auto* consent = dynamic_cast<Tamsel::Video::Consent::LocalConsentService*>(
        &context->container().Resolve<Tamsel::Video::Consent::IConsentService>());
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->Status(), Tamsel::Video::Consent::ConsentStatus::NotRequired);
    EXPECT_EQ(world.FindObjectOfType<Tamsel::Game::UI::ConsentErrorPopup>(true), nullptr) << "no error to show";
    EXPECT_TRUE(log.Contains("#Push# The push service is available", Platform::Engine::LogType::Log));
    EXPECT_TRUE(Done("Kernel/BootTasks/InitializePushServices"));
    // Boot points the persistent data path at the test's own folder, which is why the files of the
    // local services are expected there.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "analytics" / "push-vendor.jsonl"))
        << "the push vendor's analytics started";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "notifications" / "scheduled.json"))
        << "the local notifications cancelled what was scheduled";
}

// A failed login: the boot scene's popup for the code, answered by the player, and the boot held where it is.
enum class Shown { UpdatePopup, ErrorPopup, Nothing };
// One login error and what the player should see for it. The message key is read only when the
// error popup is expected, so the other rows need none.
struct LoginFailure {
    int errorCode;
    Shown shown;
    const char* messageKey; // the error popup's message
};

class BootLoginErrorTest : public BootSceneTest, public ::testing::WithParamInterface<LoginFailure> {};

TEST_P(BootLoginErrorTest, ShowsItsPopupAndHoldsTheBoot) {
    const LoginFailure failure = GetParam();
    // Has to be set before Boot, as the login step reads it when it starts.
    login.errorCode = failure.errorCode;
    Boot();
    world.Run(120);

    // Inactive popups are found as well. Both must exist in the boot scene whatever the code is;
    // which of them shows is a separate question.
    auto* update = world.FindObjectOfType<Tamsel::Core::UI::NewVersionPopup>(true);
    auto* error = world.FindObjectOfType<Tamsel::Core::UI::LoginErrorPopup>(true);
    ASSERT_NE(update, nullptr);
    ASSERT_NE(error, nullptr);
    // Comparing for equality checks both directions: the expected popup is visible and the other
    // is not. For Shown::Nothing both must stay hidden.
    EXPECT_EQ(update->IsVisible(), failure.shown == Shown::UpdatePopup);
    EXPECT_EQ(error->IsVisible(), failure.shown == Shown::ErrorPopup);

    // The player answers it.
    if (failure.shown == Shown::UpdatePopup) {
        // The button must open the store address that SetUp put into the game settings, and the
        // whole list is compared, so it may open once and no more.
        EXPECT_EQ(UITree::Tap(world, "SplashCanvas/NewVersionPopup/Body/Download"), UITree::TapResult::Tapped);
        EXPECT_EQ(Platform::Engine::Application::openedURLs(),
                  std::vector<std::string>{"https://store.example/brovan"});
    }
    if (failure.shown == Shown::ErrorPopup) {
        // The expected text is fetched through the same localization as the popup's, so a changed
        // translation does not break the test, while a wrong key does.
        EXPECT_EQ(UITree::TextOf(world, "SplashCanvas/LoginErrorPopup/Body/Message"),
                  Platform::Localization::Localization::GetText(failure.messageKey, "UI"));
        EXPECT_EQ(UITree::TextOf(world, "SplashCanvas/LoginErrorPopup/Body/Code"),
                  "Error code: " + std::to_string(failure.errorCode));
    }
    // Runs on after the player's answer, because closing or using a popup must not release the
    // boot either.
    world.Run(120);

    // Held: the login stays incomplete, nothing after it starts, and the game scene is never entered.
    EXPECT_TRUE(Started("Kernel/BootTasks/LoginOrRegister"));
    EXPECT_FALSE(Done("Kernel/BootTasks/LoginOrRegister"));
    for (const char* name : {"LoadBundles", "InitWarehouses", "TrackAppLaunch"})
        EXPECT_FALSE(Started("Kernel/BootTasks/" + std::string(name))) << name;
    EXPECT_FALSE(KernelSteps().bootCompleted());
    // This step belongs to the boot scene and waits for the kernel's boot to end, so it shows that
    // the hold reaches past the kernel's own steps.
    EXPECT_FALSE(Started("BootSceneController/Enter/RefreshSplashScreen"));
    EXPECT_FALSE(scenes.IsLoaded("Game"));
}

// Code 12 asks for an update, 7 and 4 show the error popup with different messages, and 99 shows
// nothing but still holds the boot. The generated names, such as Code12, must be unique within the
// suite, so each code can be listed once.
INSTANTIATE_TEST_SUITE_P(Codes, BootLoginErrorTest,
                         ::testing::Values(LoginFailure{12, Shown::UpdatePopup, ""},
                                           LoginFailure{7, Shown::ErrorPopup, "UI_PROXY_ERROR"},
                                           LoginFailure{4, Shown::ErrorPopup, "UI_LOGIN_ERROR_MESSAGE"},
                                           LoginFailure{99, Shown::Nothing, ""}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.errorCode); });

} // namespace
