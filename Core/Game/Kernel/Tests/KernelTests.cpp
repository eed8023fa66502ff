/*
 * Drives a Kernel and a SceneManager through boots, scene changes and restarts, using scenes built
 * from JSON text held in memory. Probe steps, load probes and a test service write into one shared
 * journal, which the tests compare with the expected order of events. Holding a step by name stops
 * a change in its exit or enter phase, so the kernel's flags can be checked there. A kernel test
 * changes scene texts first if it needs to, then boots, then runs frames. The remaining tests feed
 * faulty data to the readers or read settings without a kernel.
 */
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/Tests/FakeLoadingScreen.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::World;
using Platform::SceneManagement::LoadSceneMode;
using Platform::SceneManagement::SceneManager;
using Journal = std::vector<std::string>;

// Global because the components that write here are created from scene text by type name and get
// no reference to the fixture. The fixture's constructor clears it for each test.
Journal journal;
std::set<std::string> holding; // steps that do not complete by themselves

// A step that writes its start into the journal and completes, unless it is held.
class ProbeStep : public Task {
protected:
    // The start is noted before completing, so whatever the completion sets off comes later in the
    // journal. A held step stays running until Release completes it.
    void DoStart() override {
        journal.push_back("start " + name());
        if (!holding.contains(name())) Complete();
    }
};

// Notes the load of its scene.
class LoadProbe : public Platform::Engine::Component {
protected:
    // Written when the scene's object wakes, so a scene that is already loaded adds no second
    // entry when it is entered.
    void Awake() override { journal.push_back("load " + gameObject().scene()->name()); }
};

// A service of a scene's context that notes its life.
class GameService final : public Platform::DI::IInitializable,
                          public Platform::DI::ITickable,
                          public Platform::IDisposable {
public:
    using Interfaces =
        Platform::DI::InterfaceList<Platform::DI::IInitializable, Platform::DI::ITickable, Platform::IDisposable>;
    GameService() { journal.push_back("construct GameService"); }
    void Initialize() override { journal.push_back("initialize GameService"); }
    void Tick() override {
        // Ticks in a row collapse into one entry, which keeps the expected journal independent of
        // the number of frames. Three ticks after "start EnterB" leave one entry; a tick after
        // "start ExitB" adds another.
        if (journal.empty() || journal.back() != "tick GameService") journal.push_back("tick GameService");
    }
    void Dispose() override { journal.push_back("dispose GameService"); }
};
class GameInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& c) override {
        // One instance serves all the interfaces, so the construct, initialize, tick and dispose
        // entries of one scene entry describe the same object.
        c.BindInterfacesAndSelfTo<GameService>().AsSingle().NonLazy();
    }
};

// A scene with a load probe and, when it has a controller, enter and exit managers with one probe step each
// ("Enter<name>", "Exit<name>"), plus any extra enter steps.
std::string SceneText(const std::string& name, bool controller, const std::string& extraEnterSteps = "") {
    // The name goes into each object name, so Release and Started can address a step such as
    // "EnterB" without confusing it with another scene's. The load probe is there with or without
    // a controller.
    std::string objects = R"({"name": "Props)" + name + R"(", "components": [{"type": "LoadProbe"}]})";
    // extraEnterSteps is spliced in directly behind the first enter step, so it must begin with a
    // comma. Without a controller it is ignored: SceneText("C", false) holds just PropsC.
    if (controller)
        objects += R"(, {"name": "Controller)" + name + R"(",
          "components": [{"type": "SceneController", "enterTasks": "./Enter", "exitTasks": "./Exit"}],
          "children": [
            {"name": "Enter", "components": [{"type": "TaskManager", "taskContainer": "."}],
             "children": [{"name": "Enter)" +
                   name + R"(", "components": [{"type": "ProbeStep", "isBoot": true}]})" + extraEnterSteps + R"(]},
            {"name": "Exit", "components": [{"type": "TaskManager", "taskContainer": "."}],
             "children": [{"name": "Exit)" +
                   name + R"(", "components": [{"type": "ProbeStep", "isBoot": true}]}]}]})";
    return R"({"objects": [)" + objects + "]}";
}

// Boot is the manager the Kernel names as its tasks. The restart steps sit under a manager of
// their own, outside Boot, and run in a chain set by their dependencies: stop the kernel, enter
// the initial scene, unload C, start the kernel. Their container is inactive here, and a test
// activates it before starting them.
const char* const kernelScene = R"({"objects": [
  {"name": "Kernel", "components": [{"type": "Kernel", "tasks": "./Boot"}],
   "children": [
     {"name": "Boot", "components": [{"type": "TaskManager", "taskContainer": "."}],
      "children": [{"name": "Login", "components": [{"type": "ProbeStep", "isBoot": true}]}]},
     {"name": "Restart", "components": [{"type": "TaskManager", "taskContainer": "./Steps"}],
      "children": [{"name": "Steps", "active": false, "children": [
        {"name": "StopKernel", "components": [{"type": "TaskStopKernel", "isBoot": true}]},
        {"name": "EnterInitial", "components": [{"type": "TaskEnterInitialScene", "isBoot": true, "dependencies": ["../StopKernel"]}]},
        {"name": "UnloadCourt", "components": [{"type": "TaskUnloadScene", "sceneName": "C", "isBoot": true,
                                                 "dependencies": ["../EnterInitial"]}]},
        {"name": "StartKernel", "components": [{"type": "TaskStartKernel", "isBoot": true, "dependencies": ["../UnloadCourt"]}]}
      ]}]}
   ]}]})";

// Covers all four load types. Each sceneControllerName matches the object that SceneText names
// "Controller" plus the scene name; C has none, in line with its text. Ids equal list positions,
// and scene A is the initial one.
const char* const kernelSettingsText = R"({
  "initialSceneId": 0,
  "scenes": [
    {"sceneName": "A", "id": 0, "sceneControllerName": "ControllerA", "loadType": "SYNC"},
    {"sceneName": "B", "id": 1, "sceneControllerName": "ControllerB", "loadType": "ASYNC"},
    {"sceneName": "C", "id": 2, "loadType": "ADDITIVE_ASYNC"},
    {"sceneName": "D", "id": 3, "sceneControllerName": "ControllerD", "loadType": "SYNC"},
    {"sceneName": "E", "id": 4, "sceneControllerName": "ControllerE", "loadType": "ADDITIVE_SYNC"},
    {"sceneName": "F", "id": 5, "sceneControllerName": "ControllerF", "loadType": "SYNC"}
  ]})";

// Holds everything a kernel needs, but creates no kernel until Boot is called. In between, a test
// can still replace scene texts or hold steps.
class KernelTest : public ::testing::Test {
protected:
    KernelTest() {
        // The journal and the held names outlive a fixture, so anything left by an earlier test
        // has to go first.
        journal.clear();
        holding.clear();
        RegisterKernelComponents(registry);
        Platform::Contexts::RegisterContextComponents(registry);
        installers.Register<GameInstaller>("GameInstaller");
        registry.Register<ProbeStep>("ProbeStep");
        registry.Register<LoadProbe>("LoadProbe");
        texts["Kernel"] = kernelScene;
        for (const char* name : {"A", "B", "D", "E"}) texts[name] = SceneText(name, true);
        texts["C"] = SceneText("C", false);
        // F carries an enter step that itself enters B, for the test of a change started from
        // within a change.
        texts["F"] = SceneText("F", true,
                               R"(, {"name": "GoToB", "components": [{"type": "TaskEnterScene", "sceneName": "B"}]})");
        std::string error;
        kernelSettings = *Platform::Settings::SettingsFile::Parse<KernelSettings>(kernelSettingsText, "kernel", error);
        // Bound by instance, so the kernel's scene pointers can be compared directly with those
        // that kernelSettings returns.
        container.Bind<KernelSettings>().FromInstance(kernelSettings);
        container.Bind<TaskManagerSettings>().FromInstance(taskSettings);
        container.BindInterfacesAndSelfTo<Tamsel::Messaging::MessageBus>().AsSingle();
        scenes.SetRegistry(registry);
        scenes.SetInstallerRegistry(installers);
        // The text is looked up when a scene is loaded, so a test may replace an entry of texts
        // after construction. An unknown name gives no text.
        scenes.SetSource([this](std::string_view name) -> std::optional<SceneManager::SceneText> {
            auto found = texts.find(std::string(name));
            if (found == texts.end()) return std::nullopt;
            return SceneManager::SceneText{found->second, "Data/Scenes/" + std::string(name) + ".json"};
        });
        scenes.SetProjectContainer(&container);
    }

    // The kernel's objects made and bound, the first scene loaded, and the container initialised, as the
    // composition root does.
    void Boot(const std::string& firstScene = "A") {
        // Sets a known rate first, because the setting is static and may still hold the value of
        // an earlier test. The check at the end then shows the kernel's rate.
        Platform::Engine::Application::SetTargetFrameRate(30);
        // The kernel is bound from inside the callback, before the first scene is loaded and
        // before the container is built, so both can already find it.
        auto roots = scenes.InstantiatePersistent("Kernel", [this](const auto& made) {
            kernel = made.at(0)->template GetComponent<Kernel>();
            container.BindInterfacesAndSelfTo<Kernel>().FromInstance(kernel);
        });
        ASSERT_EQ(roots.size(), 1u);
        ASSERT_TRUE(scenes.LoadScene(firstScene, LoadSceneMode::Single));
        container.Build();
        container.Initialize();
        EXPECT_EQ(Platform::Engine::Application::targetFrameRate(), Kernel::FRAME_RATE);
    }

    // Waits for A's enter step, the last thing a normal boot writes, then empties the journal so
    // that a test sees just the entries it causes itself.
    void BootAndSettle() {
        Boot();
        ASSERT_TRUE(world.RunUntil([] { return Started("EnterA"); }, 100));
        journal.clear();
    }

    // Returns false when the change is still running after the given number of frames. It watches
    // changingMainScene alone, so it says nothing about additive loads without a controller, which
    // leave that flag unset.
    bool Settle(int frames = 300) {
        return world.RunUntil([this] { return !kernel->changingMainScene; }, frames);
    }

    // Static, so the lambdas passed to RunUntil can call it without capturing the fixture. The
    // whole entry must match: "EnterA" looks for "start EnterA".
    static bool Started(const std::string& step) {
        return std::find(journal.begin(), journal.end(), "start " + step) != journal.end();
    }

    // The name leaves the held set first, so a later start of the same step completes by itself;
    // then the step now in the world is completed. Its scene must be loaded.
    void Release(const std::string& step) {
        holding.erase(step);
        world.Find(step)->GetComponent<Task>()->Complete();
    }

    // Members are destroyed in reverse order, so the world and its objects go first, while the
    // container, the settings and the registries they use still exist. Keep world below these, and
    // scenes below world, which it is taken from.
    Platform::SceneData::ComponentRegistry registry;
    Platform::Contexts::InstallerRegistry installers;
    std::map<std::string, std::string> texts;
    KernelSettings kernelSettings;
    TaskManagerSettings taskSettings;
    Platform::DI::DiContainer container;
    World world;
    SceneManager& scenes = SceneManager::Of(world);
    Kernel* kernel = nullptr;
};

// Holding Login keeps the kernel's boot unfinished, and the scene's enter steps must not start for
// 20 frames. Once Login is released they follow within 10 frames. Entering the first scene this
// way does not leave changingMainScene set.
TEST_F(KernelTest, BootRunsTheKernelStepsThenTheCurrentScenesEnterSteps) {
    holding = {"Login"};
    Boot();
    EXPECT_EQ(kernel->currentScene, kernelSettings.GetSceneById(0));
    EXPECT_EQ(journal, (Journal{"load A", "start Login"}));
    world.Run(20);
    EXPECT_EQ(journal, (Journal{"load A", "start Login"})) << "the scene waits for the boot steps";
    Release("Login");
    ASSERT_TRUE(world.RunUntil([] { return Started("EnterA"); }, 10));
    EXPECT_FALSE(kernel->changingMainScene);
}

// Stray has a controller and an enter step, but no settings entry leads to it. The kernel's own
// step runs, while "start EnterStray" must be missing from the journal.
TEST_F(KernelTest, ABootInASceneTheSettingsDoNotKnowWarnsAndStillRunsTheBootSteps) {
    texts["Stray"] = SceneText("Stray", true);
    LogCapture log;
    Boot("Stray");
    EXPECT_TRUE(
        log.Contains("The initial scene isn't defined in KernelSettings. Add it to fix the error.", LogType::Warning));
    world.Run(10);
    EXPECT_EQ(journal, (Journal{"load Stray", "start Login"}));
    EXPECT_TRUE(log.Contains("Unable to enter current scene from kernel: ", LogType::Warning));
}

TEST_F(KernelTest, ASceneChangeRunsTheExitStepsThenLoadsThenRunsTheEnterSteps) {
    BootAndSettle();
    kernel->EnterScene(1, nullptr);
    // Both flags are set within the call itself, before a frame has run, so a second request in
    // the same frame already meets them.
    EXPECT_TRUE(kernel->changingMainScene && kernel->enterMainSceneLocked);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(journal, (Journal{"start ExitA", "load B", "start EnterB"}));
    EXPECT_EQ(kernel->currentScene->sceneName, "B");
    EXPECT_EQ(kernel->previousScene->sceneName, "A");
    EXPECT_FALSE(kernel->enterMainSceneLocked);
    EXPECT_FALSE(scenes.IsLoaded("A")) << "a replacing load takes the old scene away";
    // Lower bounds, since the test requires that the clean-up happened but not how many times.
    EXPECT_GE(scenes.garbageCollectionCount(), 1);
    EXPECT_GE(scenes.unusedAssetUnloadCount(), 1);
    // The load progress belongs to the change, not to the scene, and must read 0 once the change
    // is over.
    EXPECT_FLOAT_EQ(kernel->currentScene->loadProgress, 0.0f);
}

TEST_F(KernelTest, TheGameScenesContextIsBuiltOnEachEntryAndDisposedOnExit) {
    std::string game = SceneText("B", true);
    // The first '[' opens the "objects" list, so the context becomes the scene's first object; the
    // inserted text ends in a comma to separate it from the next one.
    game.insert(game.find('[') + 1,
                R"({"name": "Context", "components": [{"type": "SceneContext", "installers": ["GameInstaller"]}]}, )");
    texts["B"] = game;
    BootAndSettle();
    // The second round starts from A again and must give the same journal, which shows that
    // leaving B disposed the old service and that entering it built a new one.
    for (int entry = 0; entry < 2; ++entry) {
        journal.clear();
        kernel->EnterScene(1, nullptr);
        ASSERT_TRUE(Settle());
        world.Run(3);
        kernel->EnterScene(0, nullptr);
        ASSERT_TRUE(Settle());
        // Built with the scene (before it wakes), initialised once it has woken, ticked while it is the current
        // scene, disposed when the next scene replaces it, after its exit steps.
        EXPECT_EQ(journal,
                  (Journal{"start ExitA", "construct GameService", "load B", "initialize GameService", "start EnterB",
                           "tick GameService", "start ExitB", "tick GameService", "dispose GameService", "load A"}))
            << "entry " << entry;
    }
}

// A is the settings' initial scene, whose enter steps are left to the kernel's boot. The ten extra
// frames would reveal a late "start EnterA".
TEST_F(KernelTest, EnteringTheInitialSceneRunsTheOldExitStepsButNotItsEnterSteps) {
    BootAndSettle();
    kernel->EnterScene(1, nullptr);
    ASSERT_TRUE(Settle());
    journal.clear();
    kernel->EnterScene(0, nullptr);
    ASSERT_TRUE(Settle());
    world.Run(10);
    EXPECT_EQ(journal, (Journal{"start ExitB", "load A"}));
    EXPECT_EQ(kernel->currentScene->sceneName, "A");
}

TEST_F(KernelTest, AnAdditiveSceneWithoutAControllerOnlyLoads) {
    BootAndSettle();
    kernel->EnterScene(2, nullptr);
    // The flags are checked before each of the ten frames, so a main scene change that began and
    // ended during the load would show up too.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(kernel->changingMainScene || kernel->enterMainSceneLocked);
        world.Step();
    }
    EXPECT_EQ(journal, (Journal{"load C"}));
    EXPECT_TRUE(scenes.IsLoaded("A") && scenes.IsLoaded("C"));
    EXPECT_EQ(kernel->currentScene->sceneName, "A");
    // Still null, because an additive scene without a controller does not replace the current one
    // and no main change has happened yet.
    EXPECT_EQ(kernel->previousScene, nullptr);
}

TEST_F(KernelTest, ASceneAlreadyLoadedGoesStraightToItsEnterSteps) {
    BootAndSettle();
    // Loads E outside the kernel and drops its "load E" entry. The journal below must then show
    // the exit and enter steps with no load between them.
    ASSERT_TRUE(scenes.LoadScene("E", LoadSceneMode::Additive));
    journal.clear();
    kernel->EnterScene(4, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(journal, (Journal{"start ExitA", "start EnterE"}));
}

TEST_F(KernelTest, AnUnknownSceneIdIsLoggedAndChangesNothing) {
    BootAndSettle();
    LogCapture log;
    kernel->EnterScene(42, nullptr);
    EXPECT_TRUE(log.Contains("The scene doesn't exist, id: 42", LogType::Error));
    EXPECT_FALSE(kernel->changingMainScene);
}

// With ExitA held, the change to B stays in its exit phase and a request for D is refused with an
// error. Once EnterB has started, changingMainScene is still true but the lock is off, and the
// same request is accepted. It leaves from B, so ExitB runs even though EnterB never completed.
TEST_F(KernelTest, EnterSceneIsRefusedBeforeTheEnterPhaseAndReplacesTheChangeDuringIt) {
    BootAndSettle();
    holding = {"ExitA", "EnterB"};
    kernel->EnterScene(1, nullptr);
    world.Run(10);
    LogCapture log;
    kernel->EnterScene(3, nullptr);
    EXPECT_TRUE(log.Contains("EnterScene ignored, already changing scene", LogType::Error));
    Release("ExitA");
    ASSERT_TRUE(world.RunUntil([] { return Started("EnterB"); }, 100));
    EXPECT_TRUE(kernel->changingMainScene);
    EXPECT_FALSE(kernel->enterMainSceneLocked);

    journal.clear();
    kernel->EnterScene(3, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(journal, (Journal{"start ExitB", "load D", "start EnterD"}));
    EXPECT_EQ(kernel->currentScene->sceneName, "D");
    EXPECT_EQ(kernel->previousScene->sceneName, "B");
}

TEST_F(KernelTest, RestartSceneDuringAChangeClearsItsLocksAndEntersThePreviousSceneAgain) {
    BootAndSettle();
    holding = {"ExitA"};
    kernel->EnterScene(1, nullptr);
    world.Run(5);
    ASSERT_TRUE(kernel->enterMainSceneLocked);
    LogCapture log;
    kernel->RestartScene();
    ASSERT_TRUE(Settle());
    // A restart has to clear the locks before it enters a scene; otherwise its own request would
    // be refused and this error logged.
    EXPECT_FALSE(log.Contains("EnterScene ignored", LogType::Error));
    EXPECT_EQ(kernel->currentScene->sceneName, "A");
    EXPECT_FALSE(kernel->enterMainSceneLocked);
    EXPECT_FALSE(scenes.IsLoaded("B"));

    // Again, during another change: it still ends unlocked, and later changes happen.
    kernel->EnterScene(1, nullptr);
    world.Step();
    ASSERT_TRUE(kernel->enterMainSceneLocked);
    kernel->RestartScene();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(kernel->enterMainSceneLocked);
    EXPECT_EQ(kernel->currentScene->sceneName, "A");
    // Both the held names and the step now in the world are released, so the final change to B
    // cannot stall on ExitA.
    holding.clear();
    Release("ExitA");
    journal.clear();
    kernel->EnterScene(1, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(kernel->currentScene->sceneName, "B");
    EXPECT_TRUE(Started("EnterB"));
    EXPECT_FALSE(log.Contains("EnterScene ignored", LogType::Error));
}

TEST_F(KernelTest, TheLoadingScreenIsShownWaitedForFedTheLoadAndHidden) {
    BootAndSettle();
    // Declared in the test body, so it is destroyed before the fixture's world and kernel, which
    // its destructor and its show routine use.
    FakeLoadingScreen screen(world, *kernel, 3);
    kernel->EnterScene(1, &screen);
    EXPECT_EQ(screen.shows, 1);
    // Showing takes three frames, so after two the kernel has not yet been told and no exit step
    // may have started.
    world.Run(2);
    EXPECT_TRUE(journal.empty()) << "the exit steps wait for the screen to be shown";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(journal, (Journal{"start ExitA", "load B", "start EnterB"}));
    EXPECT_EQ(screen.hides, 1);
    EXPECT_FALSE(screen.IsVisible());
    ASSERT_FALSE(screen.progressValues.empty());
    EXPECT_FLOAT_EQ(screen.progressValues.back(), 1.0f);
    // The values must never fall and must end at 1. At least one has to lie strictly between 0 and
    // 1, which is possible because B loads asynchronously.
    EXPECT_TRUE(std::is_sorted(screen.progressValues.begin(), screen.progressValues.end()));
    EXPECT_TRUE(std::any_of(screen.progressValues.begin(), screen.progressValues.end(), [](float p) {
        return p > 0.0f && p < 1.0f;
    })) << "the screen follows the load as it goes";

    // A restart hides the screen of the change it stops.
    holding = {"ExitB"};
    kernel->EnterScene(0, &screen);
    ASSERT_TRUE(world.RunUntil([] { return Started("ExitB"); }, 20));
    kernel->RestartScene();
    // One hide came from the finished change and one comes from RestartScene itself, before
    // another frame runs.
    EXPECT_EQ(screen.hides, 2);
}

TEST_F(KernelTest, AnEnterStepCanChangeTheSceneAgain) {
    BootAndSettle();
    kernel->EnterScene(5, nullptr);
    // The scene's name is checked along with the flag, so the wait cannot end while F is the
    // current scene.
    ASSERT_TRUE(
        world.RunUntil([this] { return kernel->currentScene->sceneName == "B" && !kernel->changingMainScene; }, 300));
    EXPECT_EQ(journal, (Journal{"start ExitA", "load F", "start EnterF", "start ExitF", "load B", "start EnterB"}));
    EXPECT_FALSE(kernel->enterMainSceneLocked);
    EXPECT_EQ(kernel->previousScene->sceneName, "F");
}

TEST_F(KernelTest, TheKernelStepsStopReenterUnloadAndStartAgain) {
    BootAndSettle();
    kernel->EnterScene(1, nullptr);
    ASSERT_TRUE(Settle());
    kernel->EnterScene(2, nullptr);
    ASSERT_TRUE(world.RunUntil([this] { return scenes.IsLoaded("C"); }, 20));
    journal.clear();

    // The steps are inactive in the scene data, so they are activated before their manager is
    // started.
    Platform::Engine::SceneObject* steps = world.Find("Kernel/Restart")->FindChild("Steps");
    steps->SetActive(true);
    TaskManager* restart = world.Find("Kernel/Restart")->GetComponent<TaskManager>();
    restart->StartTasks();
    // The restart chain ends with StartKernel, which completes without waiting for the boot steps
    // it starts. EnterA therefore needs a wait of its own.
    ASSERT_TRUE(world.RunUntil([&] { return restart->bootCompleted(); }, 300));
    ASSERT_TRUE(world.RunUntil([] { return Started("EnterA"); }, 100));
    EXPECT_EQ(journal, (Journal{"start ExitB", "load A", "start Login", "start EnterA"}))
        << "the initial scene's enter steps run after the kernel's boot, not during the change";
    EXPECT_FALSE(scenes.IsLoaded("C"));
    EXPECT_EQ(kernel->currentScene->sceneName, "A");
}

// Uses the fixture for its registry, since the reader must know the task types to check their
// fields and references. No kernel is booted.
TEST_F(KernelTest, SceneDataWithFaultyStepsIsRefused) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The misspelt "TaskWiat" and "secondsToWiat" are the input under test, so correcting them
    // would defeat their cases. Messages count from 0: a bad component on the second object is
    // reported as objects[1].components[0].
    const Case cases[] = {
        {R"({"objects": [{"name": "Boot", "children": [
            {"name": "Login", "components": [{"type": "TaskWait", "dependencies": ["../Session"]}]},
            {"name": "Session", "components": [{"type": "TaskWait", "dependencies": ["../Login"]}]}]}]})",
         "Data/Scenes/Boot.json: cycle through 'dependencies': Boot/Login (TaskWait) -> Boot/Session (TaskWait) -> "
         "Boot/Login (TaskWait)"},
        {R"({"objects": [{"name": "Boot"}, {"name": "Wait", "components": [{"type": "TaskWiat"}]}]})",
         "Data/Scenes/Boot.json: objects[1].components[0]: unknown component type 'TaskWiat'"},
        {R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "Wait", "components": [{"type": "TaskWait", "secondsToWiat": 1}]}]})",
         "Data/Scenes/Boot.json: objects[2].components[0] (TaskWait): unknown field 'secondsToWiat'"},
        {R"({"objects": [{"name": "Wait", "components": [{"type": "TaskWait", "secondsToWait": -1}]}]})",
         "objects[0].components[0].secondsToWait (TaskWait): must be at least 0, got -1"},
        {R"({"objects": [{"name": "M", "components": [{"type": "TaskManager", "tasks": ["Wait"]}]},
                         {"name": "Wait"}]})",
         "objects[0].components[0].tasks[0] (TaskManager): 'Wait' has no Task"},
        {R"({"objects": [{"name": "U", "components": [{"type": "TaskUnloadScene"}]}]})",
         "objects[0].components[0] (TaskUnloadScene): missing field 'sceneName'"},
    };
    for (const Case& c : cases) {
        auto read = Platform::SceneData::SceneDataReader::Read(c.text, "Data/Scenes/Boot.json", registry);
        EXPECT_FALSE(read.scene) << c.text;
        // Looks for the expected text anywhere in the message, so a case may leave out the file
        // name at the front.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text << "\n  got: " << read.error;
    }
}

TEST(KernelSettingsFile, BadValuesAreRefusedWithTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last case shows that loadProgress, which the kernel tests read as run-time state, is not
    // accepted as a key in the file.
    const Case cases[] = {
        {R"({"scenes": [{"sceneName": "Boot", "loadType": "ASYN"}]})",
         "Data/Settings/KernelSettings.json: scenes[0].loadType: unknown value \"ASYN\"; expected one of SYNC, "
         "ADDITIVE_SYNC, ASYNC, ADDITIVE_ASYNC"},
        {R"({"scenes": [{"id": 1}]})", "Data/Settings/KernelSettings.json: scenes[0]: missing field 'sceneName'"},
        {R"({"maxMinimizedDuration": -5})", "maxMinimizedDuration: must be at least 0, got -5"},
        {R"({"initialSceneId": "0"})", "initialSceneId: expected a whole number, got a text (\"0\")"},
        {R"({"forcedLanguage": "XX"})", "forcedLanguage: unknown value \"XX\""},
        {R"({"scenes": [{"sceneName": "Boot", "loadProgress": 0.5}]})", "scenes[0]: unknown field 'loadProgress'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Platform::Settings::SettingsFile::Parse<KernelSettings>(
            c.text, "Data/Settings/KernelSettings.json", error));
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  got: " << error;
    }
    std::string error;
    // The interval must be above 0, so 0 itself is refused, unlike maxMinimizedDuration, which
    // allows it. The whole message is compared here.
    EXPECT_FALSE(Platform::Settings::SettingsFile::Parse<TaskManagerSettings>(
        R"({"_checkCompletedTaskInterval": 0})", "Data/Settings/TaskManagerSettings.json", error));
    EXPECT_EQ(error, "Data/Settings/TaskManagerSettings.json: _checkCompletedTaskInterval: must be above 0, got 0");
}

// The text sets neither durations nor language, so those values are the defaults.
TEST(KernelSettingsFile, DefaultsAndLookups) {
    std::string error;
    auto settings = Platform::Settings::SettingsFile::Parse<KernelSettings>(kernelSettingsText, "kernel", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_FLOAT_EQ(settings->maxMinimizedDuration, 60.0f);
    EXPECT_FLOAT_EQ(settings->maxInactivityDuration, 60.0f);
    EXPECT_TRUE(settings->BlockCallOnInvalidSession());
    EXPECT_EQ(settings->forcedLanguage, KernelSettings::LANGUAGE_CODE::DISABLED);
    EXPECT_EQ(settings->GetSceneByName("B")->id, 1);
    EXPECT_EQ(settings->GetSceneByName("b"), nullptr) << "names match exactly";
    EXPECT_EQ(settings->GetSceneIndexById(3), 3);
    // An unknown id gives index 0, the same as the first scene, so the index alone cannot tell a
    // caller that the id is missing. A lookup by unknown name gives null instead.
    EXPECT_EQ(settings->GetSceneIndexById(99), 0);
    // Additive and asynchronous are separate properties of the load type: ADDITIVE_ASYNC has both
    // and SYNC has neither.
    EXPECT_TRUE(settings->GetSceneById(2)->isAdditive() && settings->GetSceneById(2)->isAsync());
    EXPECT_FALSE(settings->GetSceneById(0)->isAdditive() || settings->GetSceneById(0)->isAsync());
}

// The shipped scenes hold the game's components: the game's composition tests read them.
TEST(ShippedData, TheKernelSettingsReadCleanly) {
    // Load takes a settings name rather than text, so this reads the shipped files, and a key or
    // value the types refuse fails here.
    EXPECT_TRUE(Platform::Settings::SettingsFile::Load<KernelSettings>("KernelSettings"));
    EXPECT_TRUE(Platform::Settings::SettingsFile::Load<TaskManagerSettings>("TaskManagerSettings"));
}

} // namespace
