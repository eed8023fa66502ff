#pragma once

#include <exception>
#include <string>

namespace Tamsel::Core {

// What went wrong while a reply was applied, as the client-error event carries it: the error itself, its
// message and the stack where it was caught (C++ exceptions carry none of their own).
struct CallException {
    std::exception_ptr error;
    std::string message;
    std::string stackTrace;

    // The error being handled (call inside a catch block, or pass it).
    static CallException Capture(std::exception_ptr error);
    // A failure that raised nothing, such as a reply the JSON reader refused.
    static CallException FromMessage(std::string message);
};

} // namespace Tamsel::Core
