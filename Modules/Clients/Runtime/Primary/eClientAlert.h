#pragma once

#include <string_view>

namespace Tamsel::Brovan::Clients {

// The alert bubbles over a client's head (1 and 2 are not used).
enum class eClientAlert {
    PROCEDURE = 0,
    QUEUE = 3,
    SIT = 4,
    TIME = 5,
};

// The member name; empty for a value that names no member.
std::string_view Name(eClientAlert alert);

} // namespace Tamsel::Brovan::Clients
