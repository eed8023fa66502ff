#pragma once

#include "Platform/Http/HttpClient.h"
#include "Platform/Routines/WaitUntil.h"

#include <memory>
#include <optional>

namespace Tamsel::Core {

// One HTTP request that a routine waits for: sent when it is made, with a time limit on the whole exchange
// (connecting included); the routine then does `co_await exchange.arrived;` and reads `response()`. The
// awaiter is a named member because g++ 12 destroys the captures of a lambda in a temporary awaited object
// twice. A request cancelled on its client never arrives.
class HttpExchange {
public:
    HttpExchange(Platform::Http::HttpClient& http, Platform::Http::Request request, float timeoutSeconds);

private:
    std::shared_ptr<std::optional<Platform::Http::Response>> slot;

public:
    Platform::Routines::WaitUntil arrived;

    // Only once `arrived` is over.
    const Platform::Http::Response& response() const { return **slot; }
};

} // namespace Tamsel::Core
