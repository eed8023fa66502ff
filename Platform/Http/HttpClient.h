#pragma once

#include "Platform/Engine/World.h"
#include "Platform/Http/Request.h"
#include "Platform/Http/Response.h"

#include <functional>
#include <memory>

namespace Platform::Http {

// Non-blocking HTTP for the frame loop. Requests run side by side and advance only inside Poll(), which
// never waits; completion callbacks run there too, on the polling thread, never inside Send or Cancel. Game
// code sees no threads (name lookups may use one inside the library).
//
//     HttpClient http;
//     http.AttachTo(world);                       // or call http.Poll() yourself, once a frame
//     int id = http.Send(Request::PostForm(url, {{"data", json}, {"data2", sign}}),
//                        [](const Response& r) {
//                            if (!r.received()) { /* no response: r.failure, r.error */ }
//                            else { /* any status: r.status, r.body */ }
//                        });
//     http.Cancel(id);                            // no callback will come
//
// Every request ends exactly once: its callback runs with a response or with no response (a stall ends with
// Failure::Timeout when its time limit runs out), unless it was cancelled first. Destroying the client cancels
// what is still open; it may be destroyed from inside one of its callbacks, and the other completions of that
// Poll are then dropped with it. A callback that throws is logged ("#Http#") and the others still run.
class HttpClient {
public:
    using Callback = std::function<void(const Response&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; returns its id (never 0) for Cancel. A request that cannot be made (bad address,
    // scheme other than http or https) still returns an id and reports Failure::InvalidRequest on the next
    // Poll. The callback may be empty.
    int Send(Request request, Callback onDone);
    // Drops an open request; its callback will not run. False when the id is not open (finished, cancelled,
    // unknown). Safe inside a callback.
    bool Cancel(int id);
    // Drops every open request without callbacks.
    void CancelAll();

    // Advances every request without blocking and runs the callbacks of those that finished. A Poll from
    // inside a callback does nothing.
    void Poll();
    // No request open.
    bool IsIdle() const;
    int OpenCount() const;
    // The requests open in all the clients of the process, until each has ended (its callback has returned)
    // or was cancelled: a runner paces its frames to the wall clock while the world outside is waited for.
    static int OpenInProcess();

    // Polls once a frame from the world's loop, in the given phase, until Detach (or the client goes). The
    // world must outlive the attachment. Attaching again moves it.
    void AttachTo(Platform::Engine::World& world,
                  Platform::Engine::FramePhase phase = Platform::Engine::FramePhase::Update);
    void Detach();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Platform::Http
