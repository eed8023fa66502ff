#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Process {

// A helper program run beside ours, such as a small server on loopback. It cannot outlive us: its standard
// input is a pipe that only we hold (a well-behaved child exits when it reads end of file), it is killed when
// our process dies (Linux parent-death signal), and Stop() or the destructor end it for sure.
class ChildProcess {
public:
    // Starts the program (argv[0], looked up on PATH when it has no "/") with its arguments. Its standard
    // output comes to us through ReadLine; standard error is ours, or appended to errorFile when one is given.
    // Nullptr when it cannot be started (or the error file cannot be opened).
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& argv,
                                               const std::filesystem::path& errorFile = {});

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The next line of its output without the line break; nullopt on end of output or when none comes in time.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

    // Closes its input and gives it a moment to exit, then asks it to terminate, then kills it; waits for it
    // either way. Safe to repeat.
    void Stop();

    int pid() const { return pid_; }

private:
    ChildProcess(int pid, int input, int output) : pid_(pid), input_(input), output_(output) {}

    int pid_;
    int input_;
    int output_;
    std::string pending; // output read past the last line handed out
};

} // namespace Platform::Process
