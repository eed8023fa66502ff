/*
 * Starts the Python test server as a child process, learns its port from the first line it prints,
 * and polls a client until a condition holds.
 */
#include "BrovanPaths.h"
#include "Platform/Http/Tests/TestServer.h"

#include "Platform/Testing/WallClockWait.h"

namespace Platform::Http::Tests {

TestServer::TestServer(std::vector<std::string> extraArguments) {
    std::vector<std::string> argv = {"python3", BROVAN_SOURCE_DIR "/Platform/Http/Tests/http_test_server.py",
                                     "--lifetime", "30"};
    argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
    process = Platform::Testing::ChildProcess::Start(argv);
    if (!process) return;
    // No process, or no line within five seconds, leaves port at 0, so started() tells a test
    // whether Url() is usable.
    if (const auto line = process->ReadLine(std::chrono::seconds(5))) port = std::stoi(*line);
}

std::string TestServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

bool PollUntil(HttpClient& client, const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    return Platform::Testing::WaitOnWallClock(
        condition, [&client] { client.Poll(); }, limit);
}

} // namespace Platform::Http::Tests
