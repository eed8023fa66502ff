/*
 * Plays the restart and idle rules out in a small world whose probe steps write down when they
 * start. Each test calls Compose to build the project with its bus, clocks and settings, then
 * publishes events, presses the pointer, pauses the application or runs frames, and counts step
 * names in the journal. A step named in holding stays unfinished until the test completes it,
 * which keeps the steps that depend on it waiting. Where a test sets no limits of its own, the
 * expected times rest on the KernelSettings defaults, 60 s for both idle and background time.
 */
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/Restart/RestartComponents.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Events/OnCallAnotherDeviceError.h"
#include "Core/Game/Server/Events/SyncErrorEvent.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::SceneManagement::SceneManager;

// Shared by the probe steps of all tests, so the fixture empties it before each test and again at
// the end of Compose.
std::vector<std::string> journal;
std::set<std::string> holding; // steps that do not complete by themselves

class ProbeStep : public Task {
protected:
    void DoStart() override {
        // Written before completing, so a held step counts as started too.
        journal.push_back(name());
        if (!holding.contains(name())) Complete();
    }
};

// The restart manager on the project's objects, as the game has it: the restart steps end by turning the
// inactivity watch back on; the inactivity steps restart the game; a manager of its own turns the watch on.
const char* const restartObjects = R"({"objects": [
  {"name": "Restart",
   "components": [{"type": "RestartManager", "restartTasks": "./RestartTasks", "inactivityTasks": "./InactivityTasks"}],
   "children": [
     {"name": "RestartTasks", "components": [{"type": "TaskManager", "taskContainer": "."}],
      "children": [
        {"name": "Restarted", "components": [{"type": "ProbeStep", "isBoot": true}]},
        {"name": "EnableInactivity", "components": [{"type": "TaskEnableInactivityCheck", "dependencies": ["../Restarted"]}]}]},
     {"name": "InactivityTasks", "components": [{"type": "TaskManager", "taskContainer": "."}],
      "children": [
        {"name": "Idle", "components": [{"type": "ProbeStep", "isBoot": true}]},
        {"name": "RestartWhenIdle", "components": [{"type": "TaskRestart", "dependencies": ["../Idle"]}]}]},
     {"name": "GameStarted", "components": [{"type": "TaskManager", "taskContainer": "."}],
      "children": [{"name": "Arm", "components": [{"type": "TaskEnableInactivityCheck"}]}]}]}]})";

class RestartManagerTest : public ::testing::Test {
protected:
    RestartManagerTest() {
        journal.clear();
        holding.clear();
        Platform::Contexts::RegisterContextComponents(registry);
        RegisterRestartComponents(registry);
        registry.Register<ProbeStep>("ProbeStep");
        SceneManager& scenes = SceneManager::Of(world);
        scenes.SetRegistry(registry);
        // Whatever scene name is asked for, the source answers with the same objects.
        scenes.SetSource([](std::string_view) { return SceneManager::SceneText{restartObjects, "Restart.json"}; });
    }

    // The project context with the bus, the settings, the clocks and (unless left out) the player profile.
    void Compose(bool withProfile = true, bool withServerClock = true) {
        project = std::make_unique<Platform::Contexts::ProjectContext>(world);
        Platform::DI::DiContainer& c = project->container();
        project->Install<Tamsel::Messaging::DIMessageBusInstaller>();
        project->Install<Tamsel::Frameworks::Clans::DiClanSystemInstaller>();
        project->Install<Tamsel::Json::DIJsonInstaller>();
        c.Bind<KernelSettings>().FromInstance(kernelSettings);
        c.Bind<TaskManagerSettings>().FromInstance(taskSettings);
        c.Bind<Platform::Engine::DeviceClock>().FromInstance(deviceClock);
        if (withServerClock) c.BindInterfacesAndSelfTo<ServerTimeController>().AsSingle();
        if (withProfile) c.Bind<User::UserModel>().AsSingle();
        // The callback binds the manager as soon as its object exists, because the steps below it
        // resolve RestartManager when they are injected.
        auto made =
            project->InstantiateObjects("Restart", [&](const std::vector<Platform::Engine::SceneObject*>& roots) {
                manager = roots.at(0)->GetComponent<RestartManager>();
                c.Bind<RestartManager>().FromInstance(manager);
            });
        ASSERT_EQ(made.size(), 1u);
        project->Start();
        world.Step();
        // Anything the start-up wrote is dropped, so the counts in a test begin at zero.
        journal.clear();
    }

    // Goes through the global subscriber, the path the manager listens on; notifying IMessageBus
    // directly does not reach it.
    template <class E>
    void Publish(const E& event) {
        project->container().Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>().Notify(event);
    }
    int Count(const std::string& step) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), step));
    }
    // Takes 60 frames as a second and rounds to the nearest frame: 1.1 s gives 66 frames, 0.6 s
    // gives 36.
    void RunSeconds(double seconds) { world.Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Stands for the moment the game has started: the Arm step turns the idle watch on and counts
    // from now. Starting the tasks again re-arms it.
    void ArmInactivity() { world.Find("Restart/GameStarted")->GetComponent<TaskManager>()->StartTasks(); }
    // The application in the background for `seconds` of device (and so server) time.
    void Background(double seconds) {
        // The clock moves between the two calls without a frame being run, so the manager's Update
        // sees nothing of the time away.
        auto& app = Platform::Engine::ApplicationEvents::Of(world);
        app.SetPaused(true);
        world.time().Advance(seconds);
        app.SetPaused(false);
    }

    Platform::SceneData::ComponentRegistry registry;
    KernelSettings kernelSettings;
    TaskManagerSettings taskSettings;
    Platform::Engine::World world;
    Platform::Engine::DeviceClock deviceClock{world.time(), 1'767'225'600.0};
    // Declared after the settings, the world and the clock it is given, so it is destroyed before
    // them.
    std::unique_ptr<Platform::Contexts::ProjectContext> project;
    RestartManager* manager = nullptr;
};

TEST_F(RestartManagerTest, EachSyncErrorAndEachSessionTakenByAnotherDeviceRestarts) {
    Compose();
    // Keeps the first restart running, so EnableInactivity cannot start and the watch can be seen
    // to be off.
    holding = {"Restarted"};
    LogCapture log;
    Publish(SyncErrorEvent(7));
    EXPECT_EQ(Count("Restarted"), 1);
    EXPECT_TRUE(log.Contains("Sync Error event received", LogType::Error));
    EXPECT_TRUE(manager->isInactivityCheckDisabled());
    // Again while the first restart still runs, and for another device's session: the second of a run
    // waits a second, and one waiting takes the next in.
    Publish(SyncErrorEvent(7));
    Publish(OnCallAnotherDeviceError(nullptr));
    EXPECT_EQ(Count("Restarted"), 1);
    // Just past the one-second wait. The count goes from 1 to 2 and not to 3, because the two
    // waiting events share one restart.
    RunSeconds(1.1);
    EXPECT_EQ(Count("Restarted"), 2);
    EXPECT_TRUE(log.Contains("Another device session error event received", LogType::Error));

    // Only events through the bus controller reach it.
    project->container().Resolve<Tamsel::Messaging::IMessageBus>().Notify(SyncErrorEvent(7));
    // Longer than the 2 s that a third restart in a row would wait, so a late one would show up
    // here.
    RunSeconds(5);
    EXPECT_EQ(Count("Restarted"), 2);

    // Emptying the set does not finish a step that has already started, so the held step is
    // completed by hand; EnableInactivity then runs.
    holding.clear();
    world.Find("Restart/RestartTasks/Restarted")->GetComponent<Task>()->Complete();
    world.Run(5);
    EXPECT_FALSE(manager->isInactivityCheckDisabled()) << "the restart steps turn the inactivity watch back on";
}

// A server that answers every login with "another device" must not restart the game for ever, nor at once.
TEST_F(RestartManagerTest, ARunOfErrorRestartsBacksOffAndThenGivesUp) {
    kernelSettings.maxInactivityDuration = 1e6; // no restarts for an idle player here
    Compose();
    LogCapture log;
    // The first restart comes at once and the wait then doubles from 1 s. The loop reads one entry
    // for each restart, so the table must be at least as long as MaxRestartsInARow.
    const double waits[] = {0.0, 1.0, 2.0, 4.0, 8.0};
    for (int n = 0; n < RestartManager::MaxRestartsInARow; ++n) {
        Publish(OnCallAnotherDeviceError(nullptr));
        if (waits[n] > 0) {
            // Looks 0.1 s before and 0.1 s after the restart is due. For n = 3 the wait is 4 s: at
            // 3.9 s the count is still 3, at 4.1 s it is 4.
            RunSeconds(waits[n] - 0.1);
            EXPECT_EQ(Count("Restarted"), n) << "restart " << n + 1 << " waits " << waits[n] << " s";
            RunSeconds(0.2);
        }
        EXPECT_EQ(Count("Restarted"), n + 1);
    }
    Publish(OnCallAnotherDeviceError(nullptr));
    // Far longer than the longest wait in the table, so a restart that was merely delayed would be
    // counted.
    RunSeconds(60);
    EXPECT_EQ(Count("Restarted"), RestartManager::MaxRestartsInARow);
    EXPECT_TRUE(manager->GaveUp());
    EXPECT_EQ(manager->GaveUpReason(),
              "the game restarted 5 times in a row for the session taken by another device and gives up");
    EXPECT_TRUE(log.Contains("#Restart# the game restarted 5 times", LogType::Error));
}

TEST_F(RestartManagerTest, ErrorsFarApartEachRestartAtOnce) {
    // The restart steps re-arm the idle watch, and a restart for an idle player would spoil the
    // count.
    kernelSettings.maxInactivityDuration = 1e6;
    Compose();
    // Goes two past the limit: if the quiet time between errors did not end the run, the manager
    // would give up before the last of them.
    for (int n = 1; n <= RestartManager::MaxRestartsInARow + 2; ++n) {
        Publish(SyncErrorEvent(7));
        EXPECT_EQ(Count("Restarted"), n);
        RunSeconds(RestartManager::QuietSeconds + 1);
    }
    EXPECT_FALSE(manager->GaveUp());
}

TEST_F(RestartManagerTest, AReturnFromTheBackgroundAfterTheSetServerTimeRestarts) {
    Compose();
    // Background runs no frame, so a restart counted right after it was started within the
    // SetPaused(false) call itself.
    Background(59.0);
    EXPECT_EQ(Count("Restarted"), 0) << "59 s";
    Background(60.0);
    EXPECT_EQ(Count("Restarted"), 1) << "exactly 60 s";
    Background(600.0);
    EXPECT_EQ(Count("Restarted"), 2) << "and again";

    manager->isMinimizedCheckDisabled = true;
    Background(600.0);
    EXPECT_EQ(Count("Restarted"), 2) << "switched off (the store's screens are in front)";
    manager->Restart();
    EXPECT_FALSE(manager->isMinimizedCheckDisabled) << "a restart switches it back on";
}

TEST_F(RestartManagerTest, WithoutAServerClockTheBackgroundNeverRestarts) {
    Compose(true, false);
    Background(600.0);
    EXPECT_EQ(Count("Restarted"), 0);
}

TEST_F(RestartManagerTest, TheInactivityStepsRunAfterTheSetTimeWithoutATouchOnceTheWatchIsOn) {
    Compose();
    RunSeconds(90.0);
    EXPECT_EQ(Count("Idle"), 0) << "the watch starts off";

    ArmInactivity();
    // The two runs stop on either side of the limit, at 59.5 s and at 60.1 s after arming.
    RunSeconds(59.5);
    EXPECT_EQ(Count("Idle"), 0);
    // Set before the watch fires, so the restart it causes stops at its first step and cannot
    // re-arm the watch during the next 120 s.
    holding = {"Restarted"};
    RunSeconds(0.6);
    EXPECT_EQ(Count("Idle"), 1) << "60 s without a touch";
    EXPECT_EQ(Count("Restarted"), 1) << "these inactivity steps restart";
    RunSeconds(120.0);
    EXPECT_EQ(Count("Idle"), 1) << "it fired once and stays off: the restart that re-arms it is held";

    holding.clear();
    // Completing the step lets EnableInactivity run, and the 60 s count from there.
    world.Find("Restart/RestartTasks/Restarted")->GetComponent<Task>()->Complete();
    RunSeconds(59.5);
    EXPECT_EQ(Count("Idle"), 1);
    RunSeconds(0.6);
    EXPECT_EQ(Count("Idle"), 2) << "re-armed by the restart steps, it fires again 60 s later";
    EXPECT_EQ(Count("Restarted"), 2);

    // The second restart re-armed it at once; a touch counts the time again.
    RunSeconds(30.0);
    auto& input = Platform::Engine::Input::Of(world);
    // Pressed and released with no frame in between; the watch must notice even so short a touch.
    // By the next check 89.5 s have passed since re-arming, but only 59.5 s since the touch.
    input.PressPointer({5.0f, 5.0f});
    input.ReleasePointer();
    RunSeconds(59.5);
    EXPECT_EQ(Count("Idle"), 2) << "a touch counts the time again";
    RunSeconds(0.6);
    EXPECT_EQ(Count("Idle"), 3);
}

TEST_F(RestartManagerTest, AHeldFingerTheTutorialFlagAndTheBackgroundKeepTheInactivityStepsAway) {
    Compose();
    ArmInactivity();
    auto& input = Platform::Engine::Input::Of(world);
    input.PressPointer({1.0f, 1.0f});
    // Five times the limit, so a watch that went on counting under the finger would have fired.
    RunSeconds(300.0);
    EXPECT_EQ(Count("Idle"), 0) << "held down";
    input.ReleasePointer();
    RunSeconds(59.5);
    EXPECT_EQ(Count("Idle"), 0) << "lifting it re-arms the idle time";
    RunSeconds(0.6);
    EXPECT_EQ(Count("Idle"), 1);

    journal.clear();
    ArmInactivity();
    auto& profile = project->container().Resolve<User::UserModel>();
    // The flag holds back the firing and not the count: after 70 s the limit is already passed, so
    // one frame is enough once the flag clears.
    profile.isTutorialRunning = true;
    RunSeconds(70.0);
    EXPECT_EQ(Count("Idle"), 0) << "a tutorial runs";
    profile.isTutorialRunning = false;
    world.Step();
    EXPECT_EQ(Count("Idle"), 1) << "the first frame after the flag clears, the limit being passed";

    journal.clear();
    ArmInactivity();
    RunSeconds(50.0);
    // One second short of the background limit, so the return itself does not restart the game.
    // The next check comes after 50 + 59.5 s in the foreground, which shows that the return starts
    // the idle count afresh and does not just leave the time away out.
    Background(59.0);
    RunSeconds(59.5);
    EXPECT_EQ(Count("Idle"), 0) << "time in the background is not idle time";
    RunSeconds(0.6);
    EXPECT_EQ(Count("Idle"), 1);
}

TEST_F(RestartManagerTest, AnUnattendedRunKeepsTheInactivityWatchOffWhateverTheStepsAsk) {
    Compose();
    // Set before arming, so the step's request to turn the watch on has no effect.
    manager->KeepInactivityCheckOff(true);
    ArmInactivity();
    EXPECT_TRUE(manager->isInactivityCheckDisabled());
    RunSeconds(120.0);
    EXPECT_EQ(Count("Idle"), 0);

    manager->KeepInactivityCheckOff(false);
    ArmInactivity();
    RunSeconds(60.1);
    EXPECT_EQ(Count("Idle"), 1) << "armed again once let go";
}

TEST_F(RestartManagerTest, WithoutAProfileTheInactivityWatchIsSilent) {
    // Leaves out the profile but keeps the server clock.
    Compose(false);
    ArmInactivity();
    RunSeconds(120.0);
    EXPECT_EQ(Count("Idle"), 0);
    Publish(SyncErrorEvent(1));
    EXPECT_EQ(Count("Restarted"), 1) << "the restart rules do not need the profile";
}

TEST_F(RestartManagerTest, AManagerThatGoesStopsListening) {
    Compose();
    // The world outlives the project and still sends pause events. The 120 s away are past the
    // limit, so a manager still subscribed would restart and write to the journal.
    project->Dispose();
    Platform::Engine::ApplicationEvents::Of(world).SetPaused(true);
    world.time().Advance(120.0);
    Platform::Engine::ApplicationEvents::Of(world).SetPaused(false);
    EXPECT_TRUE(journal.empty());
}

} // namespace
