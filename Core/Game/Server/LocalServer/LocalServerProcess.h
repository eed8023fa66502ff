#pragma once

#include "BrovanPaths.h"
#include "Platform/Process/ChildProcess.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core {

// The local game server (Tools/LocalServer) on 127.0.0.1 and a free port. Its players and bucket live in the
// state folder given (the runner's is in the app's data, so that the next run finds the same player); what it
// prints per request goes to a log file there, never to our output.
class LocalServerProcess {
public:
    struct Options {
        std::filesystem::path script = BROVAN_SOURCE_DIR "/Tools/LocalServer/server.py";
        // The interpreter; "python3" on the PATH when the one named is gone.
        std::filesystem::path python = BROVAN_PYTHON3;
        std::filesystem::path stateDir; // its database, bucket and log
        std::filesystem::path bundle;   // the game-data bundle it serves; none when empty
        std::string secret;             // the signing secret shared with the client
        std::string signInKey;          // the key of the desktop sign-in's proofs; none: no link is proven
        std::string entryPoint = "index";
        double maxSeconds = 0; // it stops by itself after this long when above 0 (it always stops with us)
        bool quiet = false;    // no line per request in its log
        // More of its options ("--try-to-attribute", "0"), after the others.
        std::vector<std::string> arguments;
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

} // namespace Tamsel::Core
