#pragma once

#include <optional>
#include <string>

namespace Platform::Testing {

// Runs outside tools from tests (to check our output against theirs). Commands go to /bin/sh as written:
// tests build them from their own fixed texts only.
class Shell {
public:
    // The command's standard output, or nullopt when it cannot be started or exits with an error.
    static std::optional<std::string> Run(const std::string& command);
    // True when the command exits with success, its output thrown away (for "is this tool here?").
    static bool Succeeds(const std::string& command);
};

} // namespace Platform::Testing
