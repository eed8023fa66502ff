/*
 * Runs the real server script against a temporary folder and checks its start, its files, its stop
 * and its error reports. OptionsIn supplies a working setup that single tests then spoil or alter,
 * and Get makes one blocking request with a client of its own. The tests need a Python 3
 * interpreter and the game-data bundle in the source tree.
 */
#include "BrovanPaths.h"
#include "Core/Game/Server/LocalServer/LocalServerProcess.h"

#include "Platform/Http/HttpClient.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/Testing/WallClockWait.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Tamsel::Core::LocalServerProcess;

LocalServerProcess::Options OptionsIn(const Platform::Testing::TemporaryFolder& folder) {
    LocalServerProcess::Options options;
    options.stateDir = folder / "server";
    options.bundle = BROVAN_SOURCE_DIR "/Data/GameData/gamedata-1.json";
    options.secret = "a-shared-secret";
    return options;
}

// Polls the client by hand until the callback fills the response. The request's 5 second limit is
// shorter than the 6 second wait, leaving time for a timeout to be delivered; an empty result
// means that no callback ran.
std::optional<Platform::Http::Response> Get(const std::string& url) {
    Platform::Http::HttpClient http;
    std::optional<Platform::Http::Response> response;
    Platform::Http::Request request = Platform::Http::Request::Get(url);
    request.timeout = 5s;
    http.Send(std::move(request), [&](const Platform::Http::Response& r) { response = r; });
    Platform::Testing::WaitOnWallClock([&] { return response.has_value(); }, [&] { http.Poll(); }, 6s);
    return response;
}

TEST(LocalServerProcessTest, StartsOnAFreePortKeepsTheSecretPrivateAndStopsForGood) {
    Platform::Testing::TemporaryFolder folder("brovan-runner");
    std::string error;
    auto server = LocalServerProcess::Start(OptionsIn(folder), error);
    ASSERT_TRUE(server) << error;
    // The port starts as 0, so a positive value shows that the announced one was read.
    EXPECT_GT(server->port(), 0);
    EXPECT_EQ(server->baseUrl(), "http://127.0.0.1:" + std::to_string(server->port()) + "/");

    const auto bundle = Get(server->baseUrl() + "bucket/gamedata-1.json");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 200);

    struct stat info {};
    ASSERT_EQ(stat((folder / "server" / "secret").c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0600);

    server->Stop();
    const auto afterStop = Get(server->baseUrl() + "geoip");
    // A refused connection still has to arrive as a response, only with a status other than 200.
    ASSERT_TRUE(afterStop);
    EXPECT_NE(afterStop->status, 200);
}

// The interpreter found by the build may have gone since (a version manager's upgrade): the PATH's serves.
TEST(LocalServerProcessTest, AnInterpreterThatHasGoneLeavesTheOneOnThePath) {
    Platform::Testing::TemporaryFolder folder("brovan-runner");
    LocalServerProcess::Options options = OptionsIn(folder);
    // This path has a parent folder and cannot be executed, the two conditions on which Start
    // falls back to "python3".
    options.python = folder / "gone" / "python3";
    std::string error;
    auto server = LocalServerProcess::Start(options, error);
    ASSERT_TRUE(server) << error;
    EXPECT_GT(server->port(), 0);
}

TEST(LocalServerProcessTest, ABadStartIsReportedWithTheServersReason) {
    Platform::Testing::TemporaryFolder folder("brovan-runner");
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*spoil)(LocalServerProcess::Options&, const Platform::Testing::TemporaryFolder&);
        const char* expected;
    };
    // The first case fails before any process starts. The second needs the server to run and exit:
    // the colon and space after "did not start" appear only when a reason was found in its log.
    const Case cases[] = {
        {"no server script", [](auto& o, auto& f) { o.script = f / "missing.py"; }, "not at"},
        {"an unreadable bundle", [](auto& o, auto& f) { o.bundle = f / "missing.json"; }, "did not start: "},
    };
    for (const Case& c : cases) {
        LocalServerProcess::Options options = OptionsIn(folder);
        c.spoil(options, folder);
        std::string error;
        EXPECT_FALSE(LocalServerProcess::Start(options, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
