/*
 * Keeps one process-wide queue of work and the identity of the main thread. Run executes work
 * directly on that thread and hands it to Post elsewhere; RunPending takes the whole queue and
 * passes each item back through Run, so direct and queued work share one error guard. The mutex
 * protects the queue alone and is never held while work runs.
 */
#include "Platform/Async/MainThreadDispatcher.h"

#include "Platform/Async/DescribeError.h"
#include "Platform/Engine/Log.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace Platform::Async {
namespace {

struct DispatcherState {
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    // Atomic because IsMainThread reads it from any thread without taking the mutex.
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};

// A local static is built on first use, so other static initializers may call in before this
// file's own have run.
DispatcherState& State() {
    static DispatcherState state;
    return state;
}

// Binds the loading thread before main() runs, so that a worker can never be taken for the main thread.
const bool boundAtLoad = (State(), true);

} // namespace

bool MainThreadDispatcher::IsMainThread() {
    (void)boundAtLoad;
    return State().mainThread.load() == std::this_thread::get_id();
}

void MainThreadDispatcher::BindToCurrentThread() { State().mainThread = std::this_thread::get_id(); }

void MainThreadDispatcher::Run(std::function<void()> work) {
    if (!work) return;
    if (!IsMainThread()) {
        Post(std::move(work));
        return;
    }
    try {
        work();
    } catch (...) {
        Engine::Log::Exception("Main-thread work failed: " + DescribeError(std::current_exception()));
    }
}

void MainThreadDispatcher::Post(std::function<void()> work) {
    if (!work) return;
    DispatcherState& state = State();
    std::lock_guard lock(state.mutex);
    state.queue.push_back(std::move(work));
}

// Call it on the main thread: elsewhere Run would only queue each item again.
std::size_t MainThreadDispatcher::RunPending() {
    DispatcherState& state = State();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(state.mutex);
        // Swapping empties the queue in one step, so running items can post without deadlock and
        // what they post lands in the next batch.
        batch.swap(state.queue);
    }
    for (auto& work : batch) Run(std::move(work));
    // Moving a function out leaves its slot in place, so the size still counts the items.
    return batch.size();
}

void MainThreadDispatcher::DiscardPending() {
    DispatcherState& state = State();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(state.mutex);
        dropped.swap(state.queue);
    }
    // `dropped` goes outside the lock: destroying a captured object may post again.
}

std::size_t MainThreadDispatcher::PendingCount() {
    DispatcherState& state = State();
    std::lock_guard lock(state.mutex);
    return state.queue.size();
}

} // namespace Platform::Async
