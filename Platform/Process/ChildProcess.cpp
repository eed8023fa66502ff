/*
 * Runs a program as a child process with pipes on its standard input and output, hands back its
 * output line by line, and ends it. Start resolves the program and builds the argument array
 * before it forks; the object it returns owns the child's pid and the parent's end of both pipes.
 * ReadLine and Stop share these, and -1 marks a descriptor or pid that is gone, so ReadLine can
 * follow Stop and Stop can be repeated.
 */
#include "Platform/Process/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform::Process {

namespace {

// The program's path, resolved before fork: after it only async-signal-safe calls are allowed.
std::string ResolveProgram(const std::string& name) {
    // A name with a slash is taken unchecked; if it cannot be run, execv fails and the child exits
    // with 127.
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // The <= lets an empty last entry count: for "/bin:" the second round starts at 5, the
    // string's size, and tries the bare name, which means the current directory.
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

void CloseQuietly(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

} // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                  const std::filesystem::path& errorFile) {
    if (argv.empty()) return nullptr;
    const std::string program = ResolveProgram(argv[0]);
    if (program.empty()) return nullptr;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int error = -1;
    if (!errorFile.empty()) {
        error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (error < 0) return nullptr;
    }
    // Close-on-exec keeps these descriptors out of the new program, while the copies dup2 makes do
    // not carry the flag. Were the child to keep in[1], it would not see end of file when we close
    // ours.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) {
        CloseQuietly(error);
        return nullptr;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        CloseQuietly(error);
        return nullptr;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127); // the test died before the signal was armed
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        if (error >= 0) dup2(error, STDERR_FILENO);
        execv(program.c_str(), args.data());
        _exit(127);
    }
    // The parent lets go of the child's ends, also when fork failed. While we held out[1], reading
    // could not report end of output.
    close(in[0]);
    close(out[1]);
    CloseQuietly(error);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, in[1], out[0]));
}

ChildProcess::~ChildProcess() { Stop(); }

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (const std::size_t nl = pending.find('\n'); nl != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            return line;
        }
        // Checked after the buffer, so complete lines already read are still handed out once the
        // output is closed.
        if (output_ < 0) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The deadline is fixed on entry, so output arriving without a line break does not extend
        // the wait.
        if (left.count() <= 0) return std::nullopt;
        pollfd p{output_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            CloseQuietly(output_);
            return std::nullopt;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

namespace {

// Waits up to the time given for the child to end; true once it has been reaped.
bool WaitForExit(int pid, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    pid_t done = 0;
    // WNOHANG makes waitpid return 0 while the child still runs; it is asked again every 5 ms.
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done != 0;
}

} // namespace

void ChildProcess::Stop() {
    CloseQuietly(input_);
    if (pid_ > 0) {
        // A moment to exit on its own (end of input), then a request to terminate, then the kill.
        if (!WaitForExit(pid_, std::chrono::milliseconds(500))) {
            kill(pid_, SIGTERM);
            if (!WaitForExit(pid_, std::chrono::milliseconds(1000))) {
                kill(pid_, SIGKILL);
                int status = 0;
                // SIGKILL cannot be caught or ignored, so this wait has no time limit; it reaps
                // the child.
                waitpid(pid_, &status, 0);
            }
        }
        // Once reaped, the pid may be given to another process, so it must not be signalled again.
        pid_ = -1;
    }
    CloseQuietly(output_);
}

} // namespace Platform::Process
