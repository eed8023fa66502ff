#include "Platform/View/LoopbackPage.h"

#include "Platform/Crypto/Hex.h"
#include "Platform/Crypto/SecureRandom.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace Platform::View {

namespace {

constexpr std::size_t TOKEN_BYTES = 16;
// A tap or a key is a few numbers; nothing the page sends is larger.
constexpr std::size_t MAX_BODY = 4096;

// The page's files, by the only names they are served under.
struct PageFile {
    const char* route;
    const char* file;
    const char* contentType;
};
constexpr PageFile PAGE_FILES[] = {
    {"/", "index.html", "text/html; charset=utf-8"},
    {"/view.js", "view.js", "text/javascript; charset=utf-8"},
};

// The same time whatever the first difference, so the token cannot be guessed a character at a time.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the HTTP threads and the main loop share; an exchange keeps it, so a reply after the page has closed
// goes nowhere.
struct Channel {
    std::mutex mutex;
    std::condition_variable replied;
    std::condition_variable queued;
};

} // namespace

struct LoopbackPage::Exchange::State {
    Request request;
    std::shared_ptr<Channel> channel;
    // Under the channel's mutex.
    std::optional<Reply> reply;
    bool abandoned = false;
};

const LoopbackPage::Request& LoopbackPage::Exchange::request() const { return state->request; }

void LoopbackPage::Exchange::Send(Reply reply) const {
    const std::lock_guard lock(state->channel->mutex);
    if (state->reply || state->abandoned) return;
    state->reply = std::move(reply);
    state->channel->replied.notify_all();
}

struct LoopbackPage::Server {
    Options options;
    std::string token;
    int port = 0;
    httplib::Server http;
    std::thread listener;
    std::atomic<bool> listened{false};

    std::shared_ptr<Channel> channel = std::make_shared<Channel>();
    std::deque<std::shared_ptr<Exchange::State>> waiting;
    bool closing = false;

    bool Admitted(const httplib::Request& request) const {
        const std::string host = "127.0.0.1:" + std::to_string(port);
        return request.get_header_value("Host") == host && SameText(request.get_param_value("token"), token);
    }

    // On an HTTP thread: hands the request to the main loop and waits for its reply.
    void Forward(const std::string& route, const httplib::Request& in, httplib::Response& out) {
        auto state = std::make_shared<Exchange::State>();
        state->request = Request{route, in.body};
        state->channel = channel;
        std::unique_lock lock(channel->mutex);
        if (closing) {
            out.status = 503;
            return;
        }
        waiting.push_back(state);
        channel->queued.notify_all();
        channel->replied.wait_for(lock, options.replyWait, [&] { return state->reply || closing; });
        if (!state->reply) {
            state->abandoned = true;
            std::erase(waiting, state);
            out.status = 503;
            out.set_content("{\"error\":\"the game did not answer\"}", "application/json");
            return;
        }
        out.status = state->reply->status;
        out.set_content(state->reply->body, state->reply->contentType.c_str());
    }

    void Route() {
        http.set_payload_max_length(MAX_BODY);
        // Page connections are kept only briefly, so that closing does not wait long for an idle one.
        http.set_keep_alive_timeout(1);
        http.set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            if (Admitted(in)) return httplib::Server::HandlerResponse::Unhandled;
            out.status = 403;
            out.set_content("refused\n", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        });
        http.set_post_routing_handler([](const httplib::Request&, httplib::Response& out) {
            // The token is in the page's address: it must not leave in a referrer, stay in a cache, or let
            // another site frame the page and take its clicks.
            out.set_header("Cache-Control", "no-store");
            out.set_header("Referrer-Policy", "no-referrer");
            out.set_header("X-Content-Type-Options", "nosniff");
            out.set_header("X-Frame-Options", "DENY");
        });
        for (const PageFile& page : PAGE_FILES)
            http.Get(page.route, [this, page](const httplib::Request&, httplib::Response& out) {
                if (const auto text = ReadFile(options.folder / page.file)) {
                    out.set_content(*text, page.contentType);
                    return;
                }
                out.status = 500;
                out.set_content("the page's file is missing\n", "text/plain");
            });
        http.Get("/snapshot",
                 [this](const httplib::Request& in, httplib::Response& out) { Forward("snapshot", in, out); });
        for (const char* route : {"tap", "back"})
            http.Post(std::string("/") + route,
                      [this, route](const httplib::Request& in, httplib::Response& out) { Forward(route, in, out); });
    }

    ~Server() {
        {
            const std::lock_guard lock(channel->mutex);
            closing = true;
            for (const auto& state : waiting) state->abandoned = true;
            waiting.clear();
        }
        channel->replied.notify_all();
        // A stop before the listener has begun is not seen by it: stop until it has ended.
        while (listener.joinable() && !listened) {
            http.stop();
            std::this_thread::yield();
        }
        if (listener.joinable()) listener.join();
    }
};

std::unique_ptr<LoopbackPage> LoopbackPage::Start(const Options& options, std::string& error) {
    const auto bytes = Crypto::SecureRandom::Generate(TOKEN_BYTES);
    if (!bytes) {
        error = "the page's token cannot be drawn: the system's random source gives nothing";
        return nullptr;
    }
    auto server = std::make_unique<Server>();
    server->options = options;
    server->token = Crypto::Hex::Encode(*bytes);
    server->Route();
    if (options.port == 0) {
        server->port = server->http.bind_to_any_port("127.0.0.1");
    } else if (server->http.bind_to_port("127.0.0.1", options.port)) {
        server->port = options.port;
    }
    if (server->port <= 0) {
        error = "the page cannot listen on 127.0.0.1" +
                (options.port ? ":" + std::to_string(options.port) + " (is the port taken?)" : std::string());
        return nullptr;
    }
    Server* listening = server.get();
    server->listener = std::thread([listening] {
        listening->http.listen_after_bind();
        listening->listened = true;
    });
    return std::unique_ptr<LoopbackPage>(new LoopbackPage(std::move(server)));
}

LoopbackPage::LoopbackPage(std::unique_ptr<Server> server) : server(std::move(server)) {}

LoopbackPage::~LoopbackPage() = default;

int LoopbackPage::port() const { return server->port; }

const std::string& LoopbackPage::token() const { return server->token; }

std::string LoopbackPage::address() const {
    return "http://127.0.0.1:" + std::to_string(server->port) + "/?token=" + server->token;
}

std::vector<LoopbackPage::Exchange> LoopbackPage::Take() {
    std::vector<Exchange> taken;
    const std::lock_guard lock(server->channel->mutex);
    for (auto& state : server->waiting) taken.emplace_back(std::move(state));
    server->waiting.clear();
    return taken;
}

bool LoopbackPage::WaitForRequest(std::chrono::milliseconds limit) {
    std::unique_lock lock(server->channel->mutex);
    return server->channel->queued.wait_for(lock, limit, [this] { return !server->waiting.empty(); });
}

} // namespace Platform::View
