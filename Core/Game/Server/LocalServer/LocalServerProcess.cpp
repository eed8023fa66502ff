/*
 * Launches the Python game server as a child process and learns its port from the first line it
 * prints. Start prepares the state folder and secret files, builds the command line, then waits
 * for that line; each failure returns null with a reason in error. The object owns the child, so
 * destroying it stops the server.
 */
#include "Core/Game/Server/LocalServer/LocalServerProcess.h"

#include "Platform/Engine/FileUtil.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Tamsel::Core {

namespace {

// The secret reaches the server through a file only we can read: a command line is visible to every local user.
bool WriteSecret(const std::filesystem::path& file, const std::string& secret, std::string& error) {
    std::error_code ec;
    // The mode given to open applies only when it creates the file, so an old file with wider
    // permissions has to go first. A missing file is no error here.
    std::filesystem::remove(file, ec);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as failure, as a truncated secret would not match the client's.
    bool written = fd >= 0 && write(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
    if (fd >= 0 && close(fd) != 0) written = false;
    if (!written) error = "cannot write " + file.string();
    return written;
}

// The last line the server wrote to its log: its reason when it exits before telling its port.
std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

} // namespace

std::unique_ptr<LocalServerProcess> LocalServerProcess::Start(const Options& options, std::string& error) {
    // The players and their save copies: the owner's alone.
    if (!Platform::Engine::CreatePrivateFolders(options.stateDir)) {
        error = "cannot create " + options.stateDir.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(options.script)) {
        error = "the local game server is not at " + options.script.string();
        return nullptr;
    }
    const std::filesystem::path secretFile = options.stateDir / "secret";
    if (!WriteSecret(secretFile, options.secret, error)) return nullptr;

    // It needs the standard library alone: "-S" spares it the site packages' start-up hooks.
    const std::string python = options.python.has_parent_path() && access(options.python.c_str(), X_OK) != 0
                                   ? std::string("python3")
                                   : options.python.string();
    // Port 0 lets the system pick a free port, which is why the port has to be read back below.
    std::vector<std::string> command{python, "-S", options.script.string()};
    command.insert(command.end(), {"--port", "0", "--state-dir", options.stateDir.string(), "--secret-file",
                                   secretFile.string(), "--entry-point", options.entryPoint});
    if (!options.signInKey.empty()) {
        const std::filesystem::path keyFile = options.stateDir / "sign-in-key";
        if (!WriteSecret(keyFile, options.signInKey, error)) return nullptr;
        command.push_back("--sign-in-key-file");
        command.push_back(keyFile.string());
    }
    if (!options.bundle.empty()) {
        command.push_back("--bundle");
        command.push_back(options.bundle.string());
    }
    // It goes with whoever started it, even one that is killed and cannot stop it.
    command.push_back("--exit-with-parent");
    if (options.maxSeconds > 0) {
        command.push_back("--max-seconds");
        // The double is written with six decimals: 2.5 becomes "2.500000".
        command.push_back(std::to_string(options.maxSeconds));
    }
    if (options.quiet) command.push_back("--quiet");
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());
    // The constructor is private, so std::make_unique cannot be used. From here on, an early
    // return destroys the object, whose destructor stops any child already started.
    std::unique_ptr<LocalServerProcess> server(new LocalServerProcess());
    server->logFile_ = options.stateDir / "server.log";
    server->process = Platform::Process::ChildProcess::Start(command, server->logFile_);
    if (!server->process) {
        error = "cannot start python3 for the local game server";
        return nullptr;
    }
    const std::string prefix = "listening on 127.0.0.1:";
    // Waits up to 15 seconds. No line, or one with another beginning, counts as a failed start;
    // the child is stopped before its log is read for the reason.
    const std::optional<std::string> line = server->process->ReadLine(std::chrono::seconds(15));
    if (!line || !line->starts_with(prefix)) {
        server->process->Stop();
        const std::string reason = LastLine(server->logFile_);
        error = "the local game server did not start" + (reason.empty() ? std::string() : ": " + reason);
        return nullptr;
    }
    try {
        server->port_ = std::stoi(line->substr(prefix.size()));
    } catch (const std::exception&) {
        error = "the local game server told no port: " + *line;
        return nullptr;
    }
    return server;
}

LocalServerProcess::~LocalServerProcess() { Stop(); }

std::string LocalServerProcess::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

// The port and log path are kept, so baseUrl() still gives the old address afterwards. The
// destructor calls this again after an explicit stop.
void LocalServerProcess::Stop() {
    if (process) process->Stop();
}

} // namespace Tamsel::Core
