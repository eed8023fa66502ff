/*
 * Checks the runner through the interface its users see. The fixture installs the binding over an
 * inactive template, each user resolves a service of its own, and the tests start, await and stop
 * logging routines while stepping the world. The shared log gives the order in which the routines
 * ran.
 */
#include "Modules/TaskService/Runtime/Primary/ITaskService.h"
#include "Modules/TaskService/Runtime/Primary/TaskService.h"
#include "Modules/TaskService/Runtime/Primary/TaskServiceInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Kernel::Tasking;
using Platform::DI::DiContainer;
using Platform::Routines::NextFrame;
using Platform::Routines::Routine;
using Platform::Routines::RoutineHandle;
using Platform::Routines::RoutineStatus;

using Log = std::vector<std::string>;

// Logs once per step and waits a frame after each, then logs its end: "dialog" with 2 steps gives
// dialog0, dialog1, dialog end. The name is copied into the routine, but the log is held by
// reference and has to outlive it.
Routine Steps(Log& log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back(name + " end");
}

// Two users of the runner, each injected with a service of its own.
struct Turns {
    ITaskService* tasks = nullptr;
    // Resolving here, once per user, is what makes a new copy of the template for each of them.
    void Inject(DiContainer& c) { tasks = &c.Resolve<ITaskService>(); }
};

class TaskServiceTest : public ::testing::Test {
protected:
    TaskServiceTest() {
        runnerTemplate.AddComponent<TaskService>();
        // An inactive template stays out of the search for runners, and shows that the copies are
        // activated by the binding.
        runnerTemplate.SetActive(false);
        // The installer is a temporary; the binding keeps its own Ref to the template, so nothing
        // refers back to the installer.
        TaskServiceInstaller(runnerTemplate).InstallBindings(container);
    }

    Platform::Engine::World world;
    // Created in `world`, so it has to be declared after it.
    Platform::Engine::SceneObject& runnerTemplate = world.CreateObject("TaskServiceRunner");
    DiContainer container;
    Log log;
};

TEST_F(TaskServiceTest, EveryUserHasARunnerOfItsOwn) {
    auto trial = container.Instantiate<Turns>();
    auto dialogs = container.Instantiate<Turns>();
    ASSERT_NE(trial->tasks, dialogs->tasks);
    EXPECT_EQ(world.FindObjectsOfType<TaskService>().size(), 2u); // two copies; the template stays inactive

    RoutineHandle a = trial->tasks->StartTask(Steps(log, "a", 10));
    RoutineHandle b = dialogs->tasks->StartTask(Steps(log, "b", 10));
    // One frame is far from enough for ten steps, so both routines are still under way when the
    // first user stops its own.
    world.Step();
    trial->tasks->StopAllTasks();
    EXPECT_EQ(a.Status(), RoutineStatus::Stopped);
    EXPECT_TRUE(b.IsRunning());

    dialogs->tasks->StopTask(b);
    EXPECT_EQ(b.Status(), RoutineStatus::Stopped);
}

TEST_F(TaskServiceTest, StartAndWaitRunsTheRoutineToItsEndOnlyWhenAwaited) {
    auto user = container.Instantiate<Turns>();
    ITaskService& tasks = *user->tasks;

    { Routine neverRun = tasks.StartAndWait(Steps(log, "x", 1)); }
    // The wrapper was destroyed without being awaited; had its task been started, x0 would be in
    // the log by now.
    world.Run(2);
    EXPECT_TRUE(log.empty());

    // The outer routine runs on the same runner as the dialog it waits for, so this also shows
    // that a runner can carry both at once.
    tasks.StartTask(Routine::From([&]() -> Routine {
        log.push_back("turn start");
        co_await tasks.StartAndWait(Steps(log, "dialog", 2));
        log.push_back("turn end");
    }));
    // The dialog waits for two frames, so four leave room for the outer routine to resume and log
    // its end.
    world.Run(4);
    EXPECT_EQ(log, (Log{"turn start", "dialog0", "dialog1", "dialog end", "turn end"}));
}

TEST_F(TaskServiceTest, ARunnerTemplateWithoutTheComponentIsAWiringError) {
    // A fresh container, so that the fixture's working binding cannot answer the request.
    DiContainer other;
    auto& bare = world.CreateObject("Bare");
    TaskServiceInstaller(bare).InstallBindings(other);
    // Installing only records the binding; the template is checked when a service is asked for, so
    // the error appears here.
    EXPECT_THROW(other.Resolve<ITaskService>(), Platform::DI::ResolveError);
}

} // namespace
