/*
 * Starts a server process with its state in a temporary folder and talks to it over HTTP. Control
 * is the shared path: it posts a JSON command as a form field and polls until a reply or a time
 * limit, and Fault, TakeLog and Reset are built on it. After a failed start, process stays null
 * and the error goes to stderr.
 */
#include "Core/Game/Server/Testing/LocalGameServer.h"

#include "Platform/Engine/FileUtil.h"
#include "Platform/Testing/WallClockWait.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace Tamsel::Core::Tests {

using namespace std::chrono_literals;

LocalGameServer::LocalGameServer(const std::string& secret, const std::string& bundleText,
                                 std::vector<std::string> arguments) {
    LocalServerProcess::Options options;
    options.arguments = std::move(arguments);
    options.stateDir = folder / "state";
    options.secret = secret;
    options.quiet = true;
    // The option takes a file, so the text is first written to the folder; with an empty text the
    // option keeps its default.
    if (!bundleText.empty()) options.bundle = folder.Write("gamedata-test.json", bundleText);
    std::string error;
    process = LocalServerProcess::Start(options, error);
    if (!process) std::fprintf(stderr, "local game server: %s\n", error.c_str());
}

std::string LocalGameServer::DemoBundleText() { return Platform::Engine::ReadFile(DemoBundlePath).value_or(""); }

LocalGameServer::~LocalGameServer() = default;

// Port 0 stands in when no process runs, so callers can build an address without testing for null.
std::string LocalGameServer::baseUrl() const { return process ? process->baseUrl() : "http://127.0.0.1:0/"; }

nlohmann::json LocalGameServer::Control(const nlohmann::json& request) {
    std::optional<Platform::Http::Response> response;
    Platform::Http::Request post =
        Platform::Http::Request::PostForm(baseUrl() + "__control", {{"request", request.dump()}});
    post.timeout = 5s;
    http.Send(std::move(post), [&](const Platform::Http::Response& r) { response = r; });
    // The reply callback runs from Poll, so the wait must keep calling it. The limit of 6 s is
    // above the request's own 5 s, which lets a client timeout be reported while response is still
    // in scope.
    Platform::Testing::WaitOnWallClock([&] { return response.has_value(); }, [this] { http.Poll(); }, 6s);
    if (!response || response->status != 200) return nullptr;
    return nlohmann::json::parse(response->body, nullptr, false);
}

bool LocalGameServer::Fault(const nlohmann::json& fault) {
    nlohmann::json request = fault;
    // Set after the copy, so an "action" in the caller's object is overwritten.
    request["action"] = "fault";
    return !Control(request).is_null();
}

std::vector<nlohmann::json> LocalGameServer::TakeLog() {
    // Reading and clearing in one request leaves no gap in which an entry could be added and then
    // lost.
    const nlohmann::json reply = Control({{"action", "log"}, {"clear", true}});
    if (reply.is_null()) return {};
    return reply["requests"].get<std::vector<nlohmann::json>>();
}

void LocalGameServer::Reset() {
    Control({{"action", "clear_faults"}});
    Control({{"action", "clear_log"}});
}

} // namespace Tamsel::Core::Tests
