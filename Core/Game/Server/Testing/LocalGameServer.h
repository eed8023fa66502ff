#pragma once

#include "BrovanPaths.h"
#include "Platform/Http/HttpClient.h"
#include "Core/Game/Server/LocalServer/LocalServerProcess.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Tests {

// The local game server (Tools/LocalServer) on 127.0.0.1 and a free port, in a folder of its own, for the
// life of a test suite; it stops by itself after two minutes whatever becomes of the test. With a bundle
// text, that is its game data ("gameDataBundle" of logins, "GameData/Refresh", the rows its calls use); more of
// its options may follow.
class LocalGameServer {
public:
    explicit LocalGameServer(const std::string& secret, const std::string& bundleText = {},
                             std::vector<std::string> arguments = {});

    // The demo bundle, Data/GameData/gamedata-1.json, and its text (empty when it cannot be read).
    static constexpr const char* DemoBundlePath = BROVAN_SOURCE_DIR "/Data/GameData/gamedata-1.json";
    static std::string DemoBundleText();
    ~LocalGameServer();

    bool started() const { return process != nullptr; }
    // The server's base address, ending in "/".
    std::string baseUrl() const;

    // A control request; the reply, or null when the server refused it or did not answer.
    nlohmann::json Control(const nlohmann::json& request);
    // Arms faults: {"route": ..., "mode": ..., ...} each.
    bool Fault(const nlohmann::json& fault);
    // The request log since the last clear, then cleared.
    std::vector<nlohmann::json> TakeLog();
    // No faults armed and an empty log.
    void Reset();

private:
    Platform::Testing::TemporaryFolder folder{"brovan-callengine"};
    std::unique_ptr<LocalServerProcess> process;
    Platform::Http::HttpClient http;
};

} // namespace Tamsel::Core::Tests
