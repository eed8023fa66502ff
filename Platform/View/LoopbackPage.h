#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform::View {

// A web page on 127.0.0.1 only, for a person at this desktop. It serves the page's files by fixed names from
// one folder and passes the game's routes to the main loop: the HTTP threads never touch the game. A request
// to a route waits, for a bounded time, until the main loop takes it (Take) and replies, from any frame.
//
// Every request must bring the token of the printed address (`token` in the query), drawn from the operating
// system's random source, and name the loopback address in its Host header: no other page or site that the
// person's browser shows can read the game or drive it.
class LoopbackPage {
public:
    struct Options {
        // 0 for a free port.
        int port = 0;
        // Where the page's files are: index.html, view.js.
        std::filesystem::path folder;
        // How long a request waits for the main loop to reply before it is answered 503.
        std::chrono::milliseconds replyWait{5000};
    };

    // A request to one of the game's routes ("snapshot", "tap", "back").
    struct Request {
        std::string route;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    // One request taken by the main loop, which replies to it once (now or in a later frame); copies share it.
    // A request whose wait ran out, or which the page shut down, takes no reply.
    class Exchange {
    public:
        const Request& request() const;
        void Send(Reply reply) const;

        struct State;
        explicit Exchange(std::shared_ptr<State> state) : state(std::move(state)) {}

    private:
        std::shared_ptr<State> state;
    };

    // Listening on 127.0.0.1, or nullptr with the reason in `error`.
    static std::unique_ptr<LoopbackPage> Start(const Options& options, std::string& error);
    ~LoopbackPage();
    LoopbackPage(const LoopbackPage&) = delete;
    LoopbackPage& operator=(const LoopbackPage&) = delete;

    int port() const;
    const std::string& token() const;
    // The address a person opens: "http://127.0.0.1:PORT/?token=...".
    std::string address() const;

    // Main thread: the requests waiting for the game, oldest first.
    std::vector<Exchange> Take();
    // For tests that step the frames which answer: waits until a request is waiting for the game, at most
    // `limit`; whether one is.
    bool WaitForRequest(std::chrono::milliseconds limit);

    struct Server;

private:
    explicit LoopbackPage(std::unique_ptr<Server> server);
    std::unique_ptr<Server> server;
};

} // namespace Platform::View
