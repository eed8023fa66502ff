/*
 * Keeps redacted copies of a call's request and reply, and reads the two result codes from the raw
 * reply. SetResponse stores the redacted text first, so it is kept even when the reply cannot be
 * parsed.
 */
#include "Core/Game/Server/ServerCallDebugEntry.h"

#include "Core/Game/Server/CallTextRedaction.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Tamsel::Core {

void ServerCallDebugEntry::SetCall(std::string_view request) { _call = CallTextRedaction::Redact(request); }

void ServerCallDebugEntry::SetResponse(std::string_view reply) {
    _response = CallTextRedaction::Redact(reply);
    const std::size_t first = reply.find_first_not_of(" \t\r\n");
    // A blank reply, or one that starts otherwise, such as an HTML page, leaves the codes alone
    // without a warning.
    if (first == std::string_view::npos || reply[first] != '{') return;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(reply);
        if (!parsed.is_object()) return;
        // Both codes pass through locals, so a throw at the second one changes neither member: on
        // a fresh entry, result 0 with errorCode "x" leaves both at -99.
        int result = resultCode;
        int error = errorCode;
        if (const auto found = parsed.find("result"); found != parsed.end()) result = found->get<int>();
        if (const auto found = parsed.find("errorCode"); found != parsed.end()) error = found->get<int>();
        resultCode = result;
        errorCode = error;
    } catch (const std::exception& e) {
        Platform::Engine::Log::Warning("Unable to deserialize server reply:\n" + _response +
                                       "\nException: " + CallTextRedaction::RedactReaderMessage(e.what()));
    }
}

} // namespace Tamsel::Core
