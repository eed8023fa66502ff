/*
 * Builds a small boot scene from JSON inside a world whose project container is filled with
 * recording fakes and plain instances. The constructor registers the component types, binds the
 * services and prepares the scene manager; Load then creates the scene and, the first time, builds
 * the container. In the scene the splash screen and the push controller reach the steps through
 * installers, while the two popups are set on the step directly and start inactive. Tests call
 * Load first, then look up steps by name, start them and let the world run.
 */
#pragma once

#include "BaseGame/Tasks/BootTaskComponents.h"
#include "Core/Frameworks/MVC/PooledByTypeController.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Notifications/NotificationsComponents.h"
#include "Platform/Notifications/RecordingPushMessagingService.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Core/Game/User/UserModel.h"
#include "Core/Game/Video/Consent/RecordingConsentService.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Tamsel::Game::Tasks::Testing {

// The boot screens and the steps, each step on its own object under "Steps", none of them started: tests
// start a step with TryStart and step the world.
inline const char* const bootStepsScene = R"({"objects": [
  {"name": "Context", "components": [{"type": "SceneContext",
     "sceneInstallers": ["Installers:SplashScreenInstaller", "Installers:PushMessagingInstaller"]}]},
  {"name": "Installers", "components": [{"type": "SplashScreenInstaller", "splashScreen": "Splash"},
                                        {"type": "PushMessagingInstaller", "controller": "Push"}]},
  {"name": "Push", "components": [{"type": "PushMessagingController"}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Splash",
   "components": [{"type": "CanvasGroup"},
                  {"type": "SplashScreen", "progressBarArea": "./ProgressBar", "tipArea": "./Tip", "versionArea": "./Version",
                   "versionLabel": "./Version/Label", "userIdLabel": "./Version/User", "tipLabel": "./Tip/Label",
                   "_progressBar": "./ProgressBar/Bar"}],
   "children": [
     {"name": "ProgressBar", "components": [{"type": "CanvasGroup"}],
      "children": [{"name": "Bar", "components": [{"type": "Slider"}]}]},
     {"name": "Tip", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
     {"name": "Version", "components": [{"type": "RectTransform", "anchoredPosition": [100, -50]}, {"type": "CanvasGroup"}],
      "children": [{"name": "Label", "components": [{"type": "Text"}]}, {"name": "User", "components": [{"type": "Text"}]}]}]},
  {"name": "NewVersion", "active": false,
   "components": [{"type": "CanvasGroup"}, {"type": "NewVersionPopup", "contentArea": "./Body", "downloadButton": "./Body/Download"}],
   "children": [{"name": "Body", "components": [{"type": "CanvasGroup"}],
                 "children": [{"name": "Download", "components": [{"type": "ButtonBase"}]}]}]},
  {"name": "LoginError", "active": false,
   "components": [{"type": "CanvasGroup"}, {"type": "LoginErrorPopup", "contentArea": "./Body",
                   "errorCodeLabel": "./Body/Code", "errorMessageLabel": "./Body/Message"}],
   "children": [{"name": "Body", "components": [{"type": "CanvasGroup"}],
                 "children": [{"name": "Message", "components": [{"type": "Text"}]},
                              {"name": "Code", "components": [{"type": "Text"}]}]}]},
  {"name": "Steps", "children": [
     {"name": "RefreshSplash", "components": [{"type": "TaskRefreshSplashScreen", "_newVersionPopup": "NewVersion",
                                               "_errorPopup": "LoginError"}]},
     {"name": "HideSplash", "components": [{"type": "TaskHideSplashScreen"}]},
     {"name": "Consent", "components": [{"type": "TaskConsentForm",
                                          "consentErrorPopupTemplate": "Brovan/UI/Popups/ConsentErrorPopup"}]},
     {"name": "Push", "components": [{"type": "TaskInitializePushServices"}]},
     {"name": "Locale", "components": [{"type": "TaskInitLocale"}]},
     {"name": "Controllers", "components": [{"type": "TaskInitControllers"}]},
     {"name": "TrackLaunch", "components": [{"type": "TaskTrackAppLaunch"}]},
     {"name": "Idfa", "components": [{"type": "TaskIDFATracking"}]}]}]})";

// A project container with the boot's services as fakes, the scene above loaded through it.
class BootStepsTest : public ::testing::Test {
protected:
    BootStepsTest() {
        // The scene text names its components by type, so these registrations have to be made
        // before the first load.
        RegisterBootTaskComponents(registry);
        Notifications::RegisterNotificationsComponents(registry);
        Platform::Contexts::RegisterContextComponents(registry);
        Messaging::DIMessageBusInstaller().InstallBindings(container);
        // The name and id are filled in before the scene is put in the kernel settings' list,
        // where it is the only entry.
        gameScene.sceneName = "Game";
        gameScene.id = 1;
        kernelSettings.scenes = {gameScene};
        container.Bind<Core::KernelSettings>().FromInstance(kernelSettings);
        container.Bind<Core::TaskManagerSettings>().FromInstance(taskSettings);
        // The fakes are bound as instances owned by the fixture, so a test can inspect the same
        // objects that the steps use.
        container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        container.Bind<Video::Consent::IConsentService>().FromInstance(consent);
        container.Bind<Platform::Notifications::IPushMessagingService>().FromInstance(push);
        container.Bind<Analytics::IAnalyticsProvider>().FromInstance(analytics);
        container.Bind<Core::User::UserModel>().FromInstance(user);
        container.Bind<Platform::Engine::Random>().FromInstance(random);
        // Its object lives in the scene that survives loading, because Load replaces the other
        // scenes and the container keeps a pointer to this controller.
        views = &world.CreateObject("Views", world.dontDestroyOnLoadScene())
                     .AddComponent<Frameworks::MVC::PooledByTypeController>();
        container.Bind<Frameworks::MVC::PooledByTypeController>().FromInstance(views);
        scenes.SetRegistry(registry);
        scenes.SetInstallerRegistry(installers);
        // The requested name is ignored: whatever scene is asked for, the source gives the boot
        // scene's text, so a step that goes on to load another scene through this manager gets the
        // same objects again.
        scenes.SetSource([](std::string_view) {
            return Platform::SceneManagement::SceneManager::SceneText{bootStepsScene, "BootSteps.json"};
        });
        scenes.SetProjectContainer(&container);
    }

    // Loads the scene (again: a fresh one replaces the last).
    void Load() {
        // A failed assertion leaves only this method, not the test that called it, and the
        // container then stays unbuilt if this was the first load.
        ASSERT_TRUE(scenes.LoadScene("BootSteps", Platform::SceneManagement::LoadSceneMode::Single));
        // The container is built and initialised once, after the first load. Later loads bring a
        // fresh scene but keep the same container and services, so what the fakes have recorded
        // carries over.
        if (!built) {
            container.Build();
            container.Initialize();
            built = true;
        }
    }

    template <class T>
    T* Find(std::string_view path) {
        // A path that leads to no object gives null, so a test can also check that something is
        // absent.
        Platform::Engine::SceneObject* object = Platform::UI::UITree::Find(world, path, true);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The name has to be that of an object under "Steps" that carries a step, for example "Push"
    // or "Locale", since the result is dereferenced without a check. The lookup goes by the base
    // class, so callers need not know the concrete type.
    Core::Task& StepAt(std::string_view name) { return *Find<Core::Task>("Steps/" + std::string(name)); }
    // Converts seconds to frames at 60 a second, rounded to the nearest: 0.5 s gives 30 frames and
    // 0.01 s gives 1, while anything below 1/120 s gives none.
    void RunSeconds(double seconds) { world.Run(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The services outlive the container, and the container the world, whose scenes hold its clients.
    Platform::SceneData::ComponentRegistry registry;
    Platform::Contexts::InstallerRegistry installers;
    Core::SceneModel gameScene;
    Core::KernelSettings kernelSettings;
    Core::TaskManagerSettings taskSettings;
    Platform::Testing::TemporaryFolder folder{"boot_steps"};
    // The file lies in the temporary folder, so the folder has to be declared first.
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Video::Consent::RecordingConsentService consent;
    Platform::Notifications::RecordingPushMessagingService push;
    Analytics::RecordingAnalyticsProvider analytics;
    Json::Testing::JsonTestSystem json;
    // The user model is constructed from the JSON system above it, which therefore has to exist
    // earlier and last longer.
    Core::User::UserModel user{json.json};
    Platform::Engine::Random random;
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    // Refers to the manager obtained from the world, so it must follow the world in this list and
    // is valid only as long as the world is.
    Platform::SceneManagement::SceneManager& scenes = Platform::SceneManagement::SceneManager::Of(world);
    // Owned by the world; set in the constructor and kept here for tests to look at the pooled
    // views.
    Frameworks::MVC::PooledByTypeController* views = nullptr;
    bool built = false;
};

} // namespace Tamsel::Game::Tasks::Testing
