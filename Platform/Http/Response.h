#pragma once

#include "Platform/Http/HttpField.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Http {

// Why a request got no response.
enum class Failure {
    None,           // a response arrived
    InvalidRequest, // refused before sending: bad address, scheme other than http or https
    Connect,        // the server could not be reached: name not resolved, connection refused
    Timeout,        // the connect or total time limit ran out
    Transfer,       // the connection failed or broke off before a whole response arrived
    Tls,            // the secure connection failed, the peer's certificate or name included
    TooLarge,       // the body or the headers were over their cap
};

const char* ToString(Failure failure);

// What became of a request: either a response (any HTTP status, with its body and headers) or no response,
// with the reason.
struct Response {
    Failure failure = Failure::None;
    // The HTTP status; 0 without a response.
    long status = 0;
    std::string body;
    // Header lines of the final response, in order as received.
    std::vector<HttpField> headers;
    // Why there is no response, for logs; empty when there is one.
    std::string error;

    bool received() const { return failure == Failure::None; }
    // A response with a 2xx status.
    bool IsSuccessStatus() const { return received() && status >= 200 && status < 300; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

} // namespace Platform::Http
