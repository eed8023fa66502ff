#pragma once

#include <string>

namespace Platform::Analytics {

// One call made on an outside service, as its local form writes it and its recording fake keeps it: the call's
// name and its arguments as one JSON object, members in the call's order.
struct ServiceCall {
    std::string call;
    std::string args;

    bool operator==(const ServiceCall&) const = default;
};

} // namespace Platform::Analytics
