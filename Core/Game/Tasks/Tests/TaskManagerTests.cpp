/*
 * Checks step order, waiting, restarts, stops, progress, stall reports and dependency editing by
 * running a real manager in a World whose frames the tests advance by hand. Step creates a Probe
 * and appends it to the manager's list, Start injects the manager's object and calls StartTasks,
 * and the tests then read the shared journal for which steps ran and in what order. The starts and
 * ends vectors collect the loading events from the bus. A Probe with holds set stays running until
 * the test calls Complete, which is how a test creates a slow step.
 */
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Tasks/LoadingEndEvent.h"
#include "Core/Game/Tasks/LoadingStartEvent.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Tasks/TaskCacheable.h"
#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

using Journal = std::vector<std::string>;

// A step that writes its start into a journal, and completes there unless told to hold.
class Probe : public Task {
public:
    // Must be set before the step starts, since DoStart writes through it; Step does this,
    // hand-made probes need it done in the test.
    Journal* journal = nullptr;
    bool holds = false;
    // Counts resets, since Task::Reset calls DoStop once each time.
    int stops = 0;

protected:
    void DoStart() override {
        journal->push_back(name());
        if (!holds) Complete();
    }
    void DoStop() override { ++stops; }
};

class Cached : public TaskCacheable {
public:
    Journal* journal = nullptr;

protected:
    void DoStartCache() override {
        journal->push_back(name());
        Complete();
    }
};

class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At 60 frames per second a frame lasts about 0.0167 s, just over the default 0.016 s
        // interval, so polls come on every frame.
        Platform::Engine::Application::SetTargetFrameRate(60);
        container.Bind<TaskManagerSettings>().FromInstance(settings);
        container.BindInterfacesAndSelfTo<Tamsel::Messaging::MessageBus>().AsSingle();
        bus().Subscribe<LoadingStartEvent>([this](const LoadingStartEvent& e) { starts.push_back(e.startTime); });
        bus().Subscribe<LoadingEndEvent>([this](const LoadingEndEvent& e) { ends.push_back(e); });
        managerObject = &world.CreateObject("Boot");
        manager = &managerObject->AddComponent<TaskManager>();
    }

    Tamsel::Messaging::MessageBus& bus() { return container.Resolve<Tamsel::Messaging::MessageBus>(); }

    // A step under the manager's object, listed in the manager's tasks.
    Probe& Step(const std::string& name, std::vector<Task*> dependencies = {}, bool isBoot = true) {
        // Made a child of the manager's object so that Start's injection reaches the step and
        // gives it the fixture's settings.
        Probe& probe = world.CreateObject(name, managerObject).AddComponent<Probe>();
        probe.journal = &journal;
        probe.isBoot = isBoot;
        for (Task* d : dependencies) probe.dependencies.emplace_back(d);
        manager->tasks.emplace_back(&probe);
        return probe;
    }

    // Injects on each call, so steps created since the last start also get their settings.
    void Start() {
        Platform::DI::SceneInjection::InjectGameObject(container, *managerObject);
        manager->StartTasks();
    }

    // Members are destroyed in reverse order: the world and its components go before the
    // container, and the settings, journal and event lists they refer to go last.
    TaskManagerSettings settings;
    Journal journal;
    std::vector<float> starts;
    std::vector<LoadingEndEvent> ends;
    Platform::DI::DiContainer container;
    World world;
    SceneObject* managerObject = nullptr;
    TaskManager* manager = nullptr;
};

TEST_F(TaskManagerTest, StepsStartInListOrderOnceTheirDependenciesHaveCompleted) {
    // B completes inside its start: C, after it in the list, starts in the same call; A, before it, at its
    // next check; D, which needs A and C, is checked after A in that frame and starts with it.
    Probe& b = world.CreateObject("B", managerObject).AddComponent<Probe>();
    Probe& a = Step("A", {&b});
    b.journal = &journal;
    // Added by hand after A; Step would have listed B as soon as it was created, and the test
    // needs A checked first.
    manager->tasks.emplace_back(&b);
    Probe& c = Step("C", {&b});
    Step("D", {&a, &c});

    Start();
    EXPECT_EQ(journal, (Journal{"B", "C"}));
    world.Step();
    EXPECT_EQ(journal, (Journal{"B", "C", "A", "D"}));
}

TEST_F(TaskManagerTest, AStepWaitsForARunningDependencyAndAMissingEntryCountsAsCompleted) {
    Probe& login = Step("Login");
    login.holds = true;
    Probe& session = Step("Session", {&login});
    session.dependencies.emplace_back(); // an empty entry
    Step("Tracking", {nullptr});

    // Tracking depends on a null entry only, so it starts in this call while Session is held by
    // Login.
    Start();
    EXPECT_EQ(journal, (Journal{"Login", "Tracking"}));
    world.Run(30);
    EXPECT_EQ(journal.size(), 2u) << "Session waits while Login runs";
    EXPECT_TRUE(login.IsRunning());
    login.Complete();
    world.Step();
    EXPECT_EQ(journal.back(), "Session");
}

TEST_F(TaskManagerTest, LoadingEndsOneIntervalAfterAStartWithoutBootSteps) {
    settings._checkCompletedTaskInterval = 0.05f; // three frames at 60 per second
    Step("Background", {}, /*isBoot=*/false).holds = true;

    // Moves the clock off zero, so endTime (about 0.217) and delta (0.05) cannot be confused.
    world.Run(10);
    Start();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FLOAT_EQ(starts[0], manager->startTime);
    EXPECT_NEAR(starts[0], 10.0f / 60.0f, 1e-4);
    // Two frames are about 0.033 s, short of the 0.05 s interval; the third reaches it.
    world.Run(2);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(manager->bootCompleted());
    world.Step();
    ASSERT_EQ(ends.size(), 1u) << "a step that is not a boot step holds nothing up";
    EXPECT_TRUE(manager->bootCompleted());
    EXPECT_NEAR(ends[0].delta, 0.05f, 1e-4);
    EXPECT_NEAR(ends[0].endTime, starts[0] + ends[0].delta, 1e-5);
    EXPECT_EQ(ends[0].scene, world.activeScene().name());
    world.Run(20);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TaskManagerTest, LoadingEndsWhenTheLastBootStepCompletes) {
    Probe& slow = Step("Slow");
    slow.holds = true;
    Step("Quick");
    Start();
    world.Run(20);
    EXPECT_TRUE(ends.empty());
    // Slow adds 0 and Quick adds 1 out of a maximum of 2.
    EXPECT_FLOAT_EQ(manager->GetBootProgress(), 0.5f);
    slow.Complete();
    world.Step();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(manager->GetBootProgress(), 1.0f);
}

TEST_F(TaskManagerTest, BootProgressCountsBootStepsOnly) {
    Step("Boot").holds = true;
    Step("Extra", {}, /*isBoot=*/false);
    EXPECT_FLOAT_EQ(manager->GetBootProgress(), 0.0f);
    Start();
    // Extra has completed with progress 1; counting it would give 1 / 2 = 0.5 instead of 0 / 1.
    EXPECT_FLOAT_EQ(manager->GetBootProgress(), 0.0f) << "the finished step is not a boot step";
    manager->tasks[0]->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(manager->GetBootProgress(), 0.25f);
}

TEST_F(TaskManagerTest, StepsThatMustNotRunAgainCompleteWithoutRunning) {
    Probe& locale = Step("Locale");
    Start();
    // Set after a full run, so the second start goes through TryStart's direct Complete and adds
    // no journal entry.
    locale.dontRunAgain = true;
    Start();
    EXPECT_EQ(journal, (Journal{"Locale"}));
    EXPECT_TRUE(locale.IsCompleted());

    Cached& cached = world.CreateObject("Cached", managerObject).AddComponent<Cached>();
    cached.journal = &journal;
    manager->tasks.emplace_back(&cached);
    Start();
    // The start before this one does the cached work; this one finds alreadyCompleted set and
    // takes the base DoStart.
    Start();
    EXPECT_EQ(journal, (Journal{"Locale", "Cached"})) << "a cacheable step works once per process";
    EXPECT_TRUE(cached.IsCompleted());
}

TEST_F(TaskManagerTest, AManagerStartedAgainResetsEveryStepBeforeCheckingDependencies) {
    // A depends on B, which comes later in the list. On the second start A must wait for B again rather
    // than see B's completion from the first run.
    Probe& b = world.CreateObject("B", managerObject).AddComponent<Probe>();
    b.journal = &journal;
    b.holds = true;
    Probe& a = Step("A", {&b});
    manager->tasks.emplace_back(&b);

    Start();
    b.Complete();
    world.Step();
    EXPECT_EQ(journal, (Journal{"B", "A"}));

    journal.clear();
    // No StopTasks comes first: the restart alone must clear B's completion before A, earlier in
    // the list, checks it.
    manager->StartTasks();
    EXPECT_EQ(journal, (Journal{"B"}));
    EXPECT_FALSE(a.IsCompleted());
    world.Run(5);
    EXPECT_EQ(journal, (Journal{"B"})) << "A waits for the B of this run";
    EXPECT_EQ(b.stops, 2) << "each start stops each step once";
}

TEST_F(TaskManagerTest, StopTasksResetsStepsAndEndsTheirWaiting) {
    Probe& login = Step("Login");
    login.holds = true;
    Probe& session = Step("Session", {&login});
    Start();
    manager->StopTasks();
    EXPECT_FALSE(login.IsCompleted());
    EXPECT_FLOAT_EQ(login.Progress(), 0.0f);
    // Would release Session at its next poll if its waiting routine had survived the stop.
    login.Complete();
    world.Run(10);
    EXPECT_EQ(journal, (Journal{"Login"})) << "a stopped step no longer waits";
    EXPECT_FALSE(session.IsCompleted());
    EXPECT_TRUE(ends.empty()) << "a stopped manager no longer checks for the end of loading";
}

TEST_F(TaskManagerTest, TakesTheActiveStepsUnderItsContainerInHierarchyOrder) {
    SceneObject& steps = world.CreateObject("Steps", managerObject);
    SceneObject& group = world.CreateObject("Group", &steps);
    // Group is created before Steps1 and Steps2 and so comes first under Steps, which puts its
    // children ahead in hierarchy order.
    for (SceneObject* parent : {&group, &steps})
        for (const char* n : {"1", "2"}) {
            Probe& p = world.CreateObject(parent->name() + n, parent).AddComponent<Probe>();
            p.journal = &journal;
        }
    world.CreateObject("Off", &steps).SetActive(false);
    // Gets a journal as well, so a wrongly started inactive step would show up as an extra entry.
    steps.FindChild("Off")->AddComponent<Probe>().journal = &journal;
    manager->taskContainer = Ref<SceneObject>(&steps);
    Start();
    EXPECT_EQ(journal, (Journal{"Group1", "Group2", "Steps1", "Steps2"}));
    EXPECT_EQ(manager->tasks.size(), 4u);
}

TEST_F(TaskManagerTest, AStallIsReportedOncePerStallWithWhatEachStepWaitsFor) {
    settings._stallWarningSeconds = 1.0f;
    Probe& login = Step("Login");
    login.holds = true;
    Probe& session = Step("Session", {&login});
    session.holds = true;
    Step("Done");
    LogCapture log;
    Start();

    // The first check, one frame in, sets the stall clock, so the 1 s limit falls near frame 61:
    // 55 frames are too few and 65 are enough.
    world.Run(55);
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
    world.Run(10);
    ASSERT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("#Tasks# Boot: no step has made progress for 1", LogType::Warning));
    EXPECT_TRUE(log.Contains("Still waiting: Login (running); Session (waiting for Login)", LogType::Warning));
    world.Run(300);
    EXPECT_EQ(log.Count(LogType::Warning), 1u) << "once per stall, not once per check";

    login.Complete();
    // Login's completion restarts the clock: 30 frames are half a second, and the 60 after them
    // bring the total to about 1.5 s.
    world.Run(30);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    world.Run(60);
    ASSERT_EQ(log.Count(LogType::Warning), 2u) << "a new stall is reported again";
    EXPECT_TRUE(log.Contains("Still waiting: Session (running)", LogType::Warning));

    session.Complete();
    // The check routine has ended with loading, so WatchForStall is no longer called.
    world.Run(300);
    EXPECT_EQ(log.Count(LogType::Warning), 2u) << "no report once loading has ended";
}

TEST_F(TaskManagerTest, StepLogLinesAreWrittenOnlyWhenTheSettingsAskForThem) {
    Probe& login = Step("Login");
    login.holds = true;
    Step("Session", {&login});
    {
        LogCapture quiet;
        Start();
        world.Step();
        EXPECT_EQ(quiet.Count(LogType::Log), 0u);
    }
    settings._enableTaskLogs = true;
    LogCapture log;
    // Starts again because the reset brings every step back to waiting, which writes its lines
    // anew.
    Start();
    world.Step();
    login.Complete();
    world.Step();
    for (const char* line :
         {"#Tasks# Task Login is now waiting for its dependencies to complete.",
          "#Tasks# Task Session can't start because some dependencies have not completed.",
          "#Tasks# Task Login has not yet finished, and is a dependency for task Session",
          "#Tasks# Dependencies for task Session have completed and now can start.", "#Tasks# Login started at ",
          "#Tasks# Login completed. Start: ", " IsBoot: True Total duration: "})
        EXPECT_TRUE(log.Contains(line, LogType::Log)) << line;
}

TEST_F(TaskManagerTest, EditingDependenciesRefusesDuplicatesAndAbsentEntries) {
    Probe& a = Step("A");
    Probe& b = Step("B");
    LogCapture log;
    // Start is not called: editing works on the list alone, and its lines are written even with
    // step logs off.
    EXPECT_TRUE(b.AddDependency(a));
    EXPECT_TRUE(b.HasDependency(a));
    EXPECT_FALSE(b.AddDependency(a));
    EXPECT_TRUE(
        log.Contains("#Tasks Editor# Task B already depends on A. Ignoring dependency addition", LogType::Warning));
    EXPECT_TRUE(b.RemoveDependency(a));
    EXPECT_TRUE(log.Contains("#Tasks# Task B no longer depends on A"));
    EXPECT_FALSE(b.RemoveDependency(a));
    EXPECT_TRUE(log.Contains("#Tasks Editor# Task B does not depend on A. Ignoring remove.", LogType::Warning));
    EXPECT_TRUE(b.dependencies.empty());
}

} // namespace
