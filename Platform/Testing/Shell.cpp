/*
 * Runs shell commands through the C library and reports failure in the return value.
 */
#include "Platform/Testing/Shell.h"

#include <cstdio>
#include <cstdlib>

namespace Platform::Testing {

std::optional<std::string> Shell::Run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // pclose waits for the command and gives its exit status; output already read is dropped on
    // failure.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

bool Shell::Succeeds(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

} // namespace Platform::Testing
