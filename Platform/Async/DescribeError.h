#pragma once

#include <exception>
#include <string>

namespace Platform::Async {

// The text of a stored error: its what() for a standard exception, "unknown error" for anything else, empty
// for none.
inline std::string DescribeError(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace Platform::Async
