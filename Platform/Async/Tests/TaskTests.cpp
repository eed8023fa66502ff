/*
 * Checks how tasks deliver their outcome to continuations and to coroutines. Most tests complete a
 * source on the test's own thread, where everything waiting runs before the completing call
 * returns, so the recorded order can be compared straight away. The last test completes from a
 * worker and pumps the dispatcher by hand, in place of a frame loop.
 */
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Platform::Async;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

class TaskTest : public ::testing::Test {
protected:
    // The queue outlives each test, and leftover work could hold references to locals or to this
    // fixture, so it is dropped unrun.
    void TearDown() override { MainThreadDispatcher::DiscardPending(); }
    std::vector<std::string> order;
};

TEST_F(TaskTest, ContinuationsRunOnceInOrderAndALateOneRunsAtOnce) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    task.ContinueWith([&](const Task<int>& t) { order.push_back("first " + std::to_string(t.Result())); });
    task.ContinueWith([&](const Task<int>&) { order.push_back("second"); });
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(order.empty());

    EXPECT_TRUE(source.SetResult(7));
    // No pump is needed: SetResult ran both continuations before it returned.
    EXPECT_EQ(order, (std::vector<std::string>{"first 7", "second"}));

    // Completed once: later outcomes are refused and change nothing.
    EXPECT_FALSE(source.SetResult(8));
    EXPECT_FALSE(source.SetError("late"));
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 7);

    // The task is already complete, so the continuation skips the list and runs inside
    // ContinueWith.
    task.ContinueWith([&](const Task<int>&) { order.push_back("late"); });
    EXPECT_EQ(order.back(), "late");
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(TaskTest, AFailureReachesContinuationsAndIsRaisedByResult) {
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.GetTask();
    std::string seen;
    task.ContinueWith([&](const Task<std::string>& t) { seen = t.IsFaulted() ? t.ErrorMessage() : t.Result(); });
    source.SetError("restore failed");

    EXPECT_EQ(seen, "restore failed");
    EXPECT_TRUE(task.IsFaulted());
    // The inner try checks the text and throws again, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                (void)task.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "restore failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW((void)Task<int>().Result(), std::logic_error);                           // empty
    // The temporary source lives until the end of the full expression, so the task is still
    // pending when Result is called and not yet failed as abandoned.
    EXPECT_THROW((void)TaskCompletionSource<int>().GetTask().Result(), std::logic_error); // pending
}

TEST_F(TaskTest, AContinuationThatThrowsIsLoggedAndTheOthersStillRun) {
    LogCapture logs;
    TaskCompletionSource<> source;
    // The dispatcher's Run catches the error around this one continuation, which is why SetResult
    // still returns true and the next one runs.
    source.GetTask().ContinueWith([](const Task<>&) { throw std::runtime_error("listener broke"); });
    source.GetTask().ContinueWith([&](const Task<>&) { order.push_back("after"); });
    EXPECT_TRUE(source.SetResult());
    EXPECT_EQ(order, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(logs.Contains("listener broke", LogType::Exception));
}

TEST_F(TaskTest, AnAbandonedSourceFailsItsTask) {
    Task<int> task;
    {
        // Both copies share one producer, whose destructor fails the pending task when the second
        // copy goes at the end of the scope. The task keeps the shared state alive beyond that.
        TaskCompletionSource<int> source;
        TaskCompletionSource<int> copy = source; // one producer however often copied
        task = source.GetTask();
    }
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_NE(task.ErrorMessage().find("abandoned"), std::string::npos);
}

// A coroutine awaiting two steps of work, the way an asynchronous disposal awaits its parts.
Task<int> Sum(Task<int> a, Task<int> b, std::vector<std::string>& order) {
    // Recorded during the call itself, since the coroutine starts without suspending. The vector
    // is held by reference and must outlive the coroutine.
    order.push_back("start");
    int x = co_await a;
    order.push_back("got a");
    int y = co_await b;
    order.push_back("got b");
    co_return x + y;
}

// The exception leaves the body after the wait, so the promise stores it in the returned task and
// step's producer never sees it.
Task<> FailsAfter(Task<> step) {
    co_await step;
    throw std::runtime_error("city unload failed");
}

TEST_F(TaskTest, CoroutinesResumeWhenWhatTheyAwaitCompletes) {
    TaskCompletionSource<int> a, b;
    Task<int> sum = Sum(a.GetTask(), b.GetTask(), order);
    sum.ContinueWith([&](const Task<int>& t) { order.push_back("sum " + std::to_string(t.Result())); });
    EXPECT_EQ(order, (std::vector<std::string>{"start"}));

    b.SetResult(2); // completing out of order changes nothing until `a` is there
    EXPECT_EQ(order.size(), 1u);
    // Resumes the coroutine inside this call. The second wait does not suspend because b is done,
    // so 40 + 2 completes the sum and its continuation records 42 before SetResult returns.
    a.SetResult(40);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "got a", "got b", "sum 42"}));

    TaskCompletionSource<> step;
    Task<> failing = FailsAfter(step.GetTask());
    step.SetResult();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(failing.ErrorMessage(), "city unload failed");

    // A failure awaited is raised in the awaiting coroutine and fails its task in turn.
    Task<int> chained = Sum(Task<int>::FromError("no save"), Task<int>::FromResult(1), order);
    EXPECT_EQ(chained.ErrorMessage(), "no save");
    // Awaiting an empty task does not suspend; it raises at once inside Sum, which turns the error
    // into a failed task and not an exception here.
    EXPECT_EQ(Sum(Task<int>(), Task<int>::FromResult(1), order).ErrorMessage(), "the task is empty");
}

TEST_F(TaskTest, ACompletionOnAnotherThreadIsHandedToTheMainThread) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    std::thread::id ranOn;
    std::vector<int> seen;
    task.ContinueWith([&](const Task<int>& t) {
        ranOn = std::this_thread::get_id();
        seen.push_back(t.Result());
    });
    // The coroutine is now the second thing waiting on the task, after the continuation above.
    Task<int> sum = Sum(task, Task<int>::FromResult(1), order);

    std::thread worker([&] { source.SetResult(5); });
    // Joining first ensures that the completion and both posts have happened before the checks.
    worker.join();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(seen.empty());       // nothing ran on the worker
    EXPECT_FALSE(sum.IsCompleted()); // nor the coroutine
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 2u);

    // The first item records 5. The second resumes the coroutine, which passes the finished second
    // task without suspending and returns 5 + 1 = 6.
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{5}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    ASSERT_TRUE(sum.IsSucceeded());
    EXPECT_EQ(sum.Result(), 6);
}

} // namespace
