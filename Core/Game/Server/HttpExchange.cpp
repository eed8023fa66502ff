/*
 * Sends a request on construction and turns its callback into a condition that a routine can
 * await.
 */
#include "Core/Game/Server/HttpExchange.h"

#include <algorithm>
#include <chrono>

namespace Tamsel::Core {

namespace Http = Platform::Http;

HttpExchange::HttpExchange(Http::HttpClient& http, Http::Request request, float timeoutSeconds)
    : slot(std::make_shared<std::optional<Http::Response>>()), arrived([slot = slot] { return slot->has_value(); }) {
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000.0f));
    request.timeout = timeout;
    request.connectTimeout = std::min(timeout, Http::Request::DefaultConnectTimeout);
    // The callback shares ownership of the slot, so a reply can still be stored after the exchange
    // is gone.
    http.Send(std::move(request), [slot = slot](const Http::Response& r) { *slot = r; });
}

} // namespace Tamsel::Core
