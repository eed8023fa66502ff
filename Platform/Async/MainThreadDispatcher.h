#pragma once

#include <cstddef>
#include <functional>

namespace Platform::Async {

// Hands work to the main thread, the one that runs the frame loop. Work posted from any thread runs, in the
// order posted, the next time the main thread pumps the queue; the routine scheduler pumps it once a frame,
// after the frame's updates.
class MainThreadDispatcher {
public:
    // The main thread is the one that loaded the program until a frame loop binds its own.
    static bool IsMainThread();
    static void BindToCurrentThread();

    // Runs `work` now when called on the main thread, else posts it.
    static void Run(std::function<void()> work);
    // Always queues `work`, even from the main thread.
    static void Post(std::function<void()> work);

    // Runs the work queued before the call; work posted meanwhile waits for the next pump. An error leaving
    // one item is logged and the others still run. Returns how many ran.
    static std::size_t RunPending();
    // Drops the queued work unrun (the last frame loop has ended).
    static void DiscardPending();
    static std::size_t PendingCount();
};

} // namespace Platform::Async
