#pragma once

#include "Platform/Http/HttpClient.h"
#include "Platform/Testing/ChildProcess.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Http::Tests {

// http_test_server.py beside this file, on 127.0.0.1 and a free port, for the life of one test.
class TestServer {
public:
    explicit TestServer(std::vector<std::string> extraArguments = {});

    bool started() const { return port != 0; }
    std::string Url(const std::string& path) const;

private:
    std::unique_ptr<Platform::Testing::ChildProcess> process;
    int port = 0;
};

// Polls until the condition holds or the limit passes; returns whether it held.
bool PollUntil(HttpClient& client, const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

} // namespace Platform::Http::Tests
