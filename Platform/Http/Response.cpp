/*
 * Gives each failure reason a fixed text and finds response headers by a linear, case-blind
 * search.
 */
#include "Platform/Http/Response.h"

#include "Platform/Common/TextCase.h"

#include <algorithm>

namespace Platform::Http {

const char* ToString(Failure failure) {
    switch (failure) {
    case Failure::None: return "None";
    case Failure::InvalidRequest: return "InvalidRequest";
    case Failure::Connect: return "Connect";
    case Failure::Timeout: return "Timeout";
    case Failure::Transfer: return "Transfer";
    case Failure::Tls: return "Tls";
    case Failure::TooLarge: return "TooLarge";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new reason lacks its text.
    return "Unknown";
}

std::optional<std::string> Response::Header(std::string_view name) const {
    const auto same = [name](const HttpField& h) { return EqualsIgnoreCase(h.name, name); };
    const auto it = std::find_if(headers.begin(), headers.end(), same);
    if (it == headers.end()) return std::nullopt;
    return it->value;
}

} // namespace Platform::Http
