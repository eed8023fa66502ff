#pragma once

#include "Platform/Process/ChildProcess.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Brovan::App {

// The local game server (Tools/LocalServer) on 127.0.0.1 and a free port, started for one run of the game. Its
// players and bucket live in a folder of the app's data, so that the next run finds the same player; what it
// prints per request goes to a log file there, never to our output.
class LocalServerProcess {
public:
    struct Options {
        std::filesystem::path script;    // Tools/LocalServer/server.py
        std::filesystem::path stateDir;  // its database, bucket and log
        std::filesystem::path bundle;    // the game-data bundle it serves; none when empty
        std::string secret;              // the signing secret shared with the client
        std::string entryPoint = "index";
    };

    // Starts it and waits for its port. Null with the reason in error when it cannot be started.
    static std::unique_ptr<LocalServerProcess> Start(const Options& options, std::string& error);

    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;
    ~LocalServerProcess();

    int port() const { return port_; }
    // The server's base address, ending in "/".
    std::string baseUrl() const;
    std::filesystem::path logFile() const { return logFile_; }

    void Stop();

private:
    LocalServerProcess() = default;

    std::unique_ptr<Platform::Process::ChildProcess> process;
    std::filesystem::path logFile_;
    int port_ = 0;
};

} // namespace Brovan::App
