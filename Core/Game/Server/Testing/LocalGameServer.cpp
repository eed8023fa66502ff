#include "Core/Game/Server/Testing/LocalGameServer.h"

#include "Platform/Engine/FileUtil.h"
#include "Platform/Testing/WallClockWait.h"

#include <chrono>
#include <optional>

namespace Tamsel::Core::Tests {

using namespace std::chrono_literals;

LocalGameServer::LocalGameServer(const std::string& secret, const std::string& bundleText) {
    const auto secretFile = folder.Write("secret.txt", secret);
    std::vector<std::string> command{"python3",      BROVAN_SOURCE_DIR "/Tools/LocalServer/server.py",
                                     "--port",       "0",
                                     "--state-dir",  (folder / "state").string(),
                                     "--secret-file", secretFile.string(),
                                     "--max-seconds", "120",
                                     "--quiet"};
    if (!bundleText.empty()) {
        command.push_back("--bundle");
        command.push_back(folder.Write("gamedata-test.json", bundleText).string());
    }
    process = Platform::Testing::ChildProcess::Start(command);
    if (!process) return;
    const std::string prefix = "listening on 127.0.0.1:";
    if (const auto line = process->ReadLine(10s); line && line->starts_with(prefix))
        port = std::stoi(line->substr(prefix.size()));
}

std::string LocalGameServer::DemoBundleText() { return Platform::Engine::ReadFile(DemoBundlePath).value_or(""); }

LocalGameServer::~LocalGameServer() {
    if (process) process->Stop();
}

std::string LocalGameServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

nlohmann::json LocalGameServer::Control(const nlohmann::json& request) {
    std::optional<Platform::Http::Response> response;
    Platform::Http::Request post =
        Platform::Http::Request::PostForm(baseUrl() + "__control", {{"request", request.dump()}});
    post.timeout = 5s;
    http.Send(std::move(post), [&](const Platform::Http::Response& r) { response = r; });
    Platform::Testing::WaitOnWallClock([&] { return response.has_value(); }, [this] { http.Poll(); }, 6s);
    if (!response || response->status != 200) return nullptr;
    return nlohmann::json::parse(response->body, nullptr, false);
}

bool LocalGameServer::Fault(const nlohmann::json& fault) {
    nlohmann::json request = fault;
    request["action"] = "fault";
    return !Control(request).is_null();
}

std::vector<nlohmann::json> LocalGameServer::TakeLog() {
    const nlohmann::json reply = Control({{"action", "log"}, {"clear", true}});
    if (reply.is_null()) return {};
    return reply["requests"].get<std::vector<nlohmann::json>>();
}

void LocalGameServer::Reset() {
    Control({{"action", "clear_faults"}});
    Control({{"action", "clear_log"}});
}

} // namespace Tamsel::Core::Tests
