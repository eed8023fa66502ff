/*
 * Runs plain, asynchronous and frame-stepped tasks made by the factory and checks the order of
 * work, follow-ups and errors through a log of strings. Plain tasks finish inside Run,
 * asynchronous ones are joined before their results are read, and frame-stepped ones advance as
 * the test steps the world. The cases also cover what happens without an error callback, and how
 * long a task lives when its creator lets go of it.
 */
#include "Core/Game/MicroTask/MicroTaskFactory.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/Routine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Tamsel::Kernel::Tasking;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Routines::NextFrame;
using Platform::Routines::Routine;

using Log = std::vector<std::string>;

// Returns normally after recording, so the failing work counts as handled and Run does not throw.
// The log is held by reference and has to outlive the task.
TaskErrorCallback RecordError(Log& log) {
    return [&log](const std::exception& e) { log.push_back(std::string("error: ") + e.what()); };
}

TEST(MicroTaskTest, ActionsRunInOrderAndAFailureSkipsTheFollowUps) {
    Log log;
    auto task = MicroTaskFactory::CreateMicroTask([&] { log.push_back("work"); }, RecordError(log));
    task->Then([&] { log.push_back("then 1"); }).Then([&] { log.push_back("then 2"); });
    task->Run();
    EXPECT_EQ(log, (Log{"work", "then 1", "then 2"}));
    EXPECT_TRUE(task->IsDisposed());

    log.clear();
    auto failing = MicroTaskFactory::CreateMicroTask([] { throw std::runtime_error("no bundle"); }, RecordError(log));
    failing->Then([&] { log.push_back("then"); });
    failing->Run();
    // The follow-up sits behind the failing action in one list, so the exception skips it.
    EXPECT_EQ(log, (Log{"error: no bundle"}));
    EXPECT_TRUE(failing->IsDisposed());

    // Made without an action, a task has nothing to run: its follow-ups alone run, and with none it fails.
    log.clear();
    auto bare = MicroTaskFactory::CreateMicroTask({}, RecordError(log));
    bare->Run();
    EXPECT_EQ(log, (Log{"error: the task has no action to run"}));
    // The follow-up becomes the list's first and sole action, so the check for an empty list
    // passes.
    auto followUpOnly = MicroTaskFactory::CreateMicroTask({}, RecordError(log));
    followUpOnly->Then([&] { log.push_back("follow-up"); });
    followUpOnly->Run();
    EXPECT_EQ(log.back(), "follow-up");
}

// The default callback throws out of the error handling, so control never reaches the Dispose call
// that follows it.
TEST(MicroTaskTest, WithoutAnErrorCallbackRunRaisesTaskFailedAndTheTaskIsNotDisposed) {
    auto task = MicroTaskFactory::CreateMicroTask([] { throw std::runtime_error("inner"); });
    try {
        task->Run();
        FAIL() << "Run returned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task failed");
    }
    EXPECT_FALSE(task->IsDisposed());
}

TEST(MicroTaskTest, AnAsynchronousTaskWorksOnItsOwnThreadAndLogsAnErrorLeavingIt) {
    std::thread::id workedOn;
    Log log;
    auto task = MicroTaskFactory::CreateAsyncMicroTask([&] { workedOn = std::this_thread::get_id(); });
    task->Then([&] { log.push_back("then"); });
    task->Run();
    // Join has to come before the checks: it makes the thread's writes to workedOn and log visible
    // here.
    task->Join();
    // A default id belongs to no thread, so this shows that the action ran at all.
    EXPECT_NE(workedOn, std::thread::id());
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_EQ(log, (Log{"then"}));
    EXPECT_TRUE(task->IsDisposed());

    // The default callback raises "task failed" on the task's thread: caught and logged there.
    LogCapture logs;
    auto failing = MicroTaskFactory::CreateAsyncMicroTask([] { throw std::runtime_error("disk full"); });
    failing->Run();
    failing->Join();
    EXPECT_TRUE(logs.Contains("Asynchronous task failed: task failed", LogType::Exception));

    // Let go while it works: the thread is joined, so its work is complete once the task is gone.
    bool finished = false;
    {
        auto dropped = MicroTaskFactory::CreateAsyncMicroTask([&] {
            // The pause makes it likely that the block below ends while the thread is still
            // working.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished = true;
        });
        dropped->Run();
    }
    EXPECT_TRUE(finished);

    // An action holding the task itself: the thread frees it as it ends, and nothing is touched after.
    struct Freed {
        std::promise<void> told;
        ~Freed() { told.set_value(); }
    };
    struct Holding {
        // Members are destroyed in reverse order, so the future becomes ready after this object's
        // reference to the task is released.
        Freed freed; // goes last, once the task has
        std::shared_ptr<AsyncMicroTask> task;
    };
    std::weak_ptr<AsyncMicroTask> watch;
    std::future<void> gone;
    {
        // Made without an action, because the follow-up added below is the work.
        auto holding = MicroTaskFactory::CreateAsyncMicroTask({});
        auto state = std::make_shared<Holding>();
        gone = state->freed.told.get_future();
        // Closes a cycle: the task holds the action, the action holds the state, and the state
        // holds the task. Disposal after the run breaks it by dropping the actions.
        state->task = holding;
        holding->Then([state] {});
        watch = holding;
        holding->Run();
    }
    // The time limit turns a cycle that is never broken into a failed test instead of an endless
    // wait.
    ASSERT_EQ(gone.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the action was never let go";
    EXPECT_TRUE(watch.expired());
}

// The runner of frame-stepped tasks.
struct Runner : Platform::Engine::Component {};

class FrameStepMicroTaskTest : public ::testing::Test {
protected:
    // Declared before the runner, which is created in it.
    Platform::Engine::World world;
    Runner& runner = world.CreateObject("Runner").AddComponent<Runner>();
    Log log;
};

// Logs one line per frame, then reports a failure through the callback instead of throwing it.
// "download end" therefore appears after a failure too, unless the callback itself throws.
Routine Download(Log& log, int frames, bool fail, TaskErrorCallback onError) {
    for (int i = 0; i < frames; ++i) {
        log.push_back("frame " + std::to_string(i));
        co_await NextFrame{};
    }
    if (fail) onError(std::runtime_error("WWW download had an error"));
    log.push_back("download end");
}

TEST_F(FrameStepMicroTaskTest, FollowUpsRunOnceInOrderWhenTheRoutineEnds) {
    auto task = MicroTaskFactory::CreateFrameStepMicroTask(
        runner, [&](TaskErrorCallback onError) { return Download(log, 2, false, onError); }, RecordError(log));
    task->Then([&] { log.push_back("then 1"); });
    task->Then([&] { log.push_back("then 2"); });
    task->Run();
    // The routine runs up to its first wait inside Run, so frame 0 is logged before the world
    // steps.
    EXPECT_EQ(log, (Log{"frame 0"}));
    // More steps than the two frames need, so a follow-up that ran twice would show in the log.
    world.Run(4);
    EXPECT_EQ(log, (Log{"frame 0", "frame 1", "download end", "then 1", "then 2"}));
    EXPECT_TRUE(task->IsDisposed());
    EXPECT_FALSE(task->HasFailed());
}

TEST_F(FrameStepMicroTaskTest, AFailureReportedByTheRoutineSkipsTheFollowUps) {
    auto task = MicroTaskFactory::CreateFrameStepMicroTask(
        runner, [&](TaskErrorCallback onError) { return Download(log, 1, true, onError); }, RecordError(log));
    task->Then([&] { log.push_back("then"); });
    task->Run();
    world.Run(3);
    // The recording callback returns, so the routine goes on to its end; the follow-up is still
    // skipped because the task was marked as failed.
    EXPECT_EQ(log, (Log{"frame 0", "error: WWW download had an error", "download end"}));
    EXPECT_TRUE(task->HasFailed());
    EXPECT_TRUE(task->IsDisposed());

    // Without a callback the failure becomes "task failed" inside the routine, which ends there.
    LogCapture logs;
    log.clear();
    auto defaulted = MicroTaskFactory::CreateFrameStepMicroTask(
        runner, [&](TaskErrorCallback onError) { return Download(log, 1, true, onError); });
    defaulted->Then([&] { log.push_back("then"); });
    defaulted->Run();
    world.Run(3);
    // Here the callback throws inside the routine, so "download end" is missing.
    EXPECT_EQ(log, (Log{"frame 0"}));
    EXPECT_TRUE(logs.Contains("Routine failed: task failed", LogType::Exception));
    // The task's own routine goes on after the failed inner one and disposes the task.
    EXPECT_TRUE(defaulted->IsDisposed());
}

TEST_F(FrameStepMicroTaskTest, ATaskWhoseRunnerIsGoneReportsItAtRun) {
    auto task = MicroTaskFactory::CreateFrameStepMicroTask(
        runner, [&](TaskErrorCallback onError) { return Download(log, 1, false, onError); }, RecordError(log));
    // The task refers to its runner without keeping it alive, so Run finds none.
    world.DestroyImmediate(runner.gameObject());
    task->Run();
    // The error goes to the callback, and no "frame 0" appears because the factory is never
    // called.
    EXPECT_EQ(log, (Log{"error: the task has no runner"}));
}

} // namespace
