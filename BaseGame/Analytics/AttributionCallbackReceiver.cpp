#include "BaseGame/Analytics/AttributionCallbackReceiver.h"

#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Tamsel::Analytics {

using Platform::Engine::Log;

namespace {

std::string Shortened(const std::string& text) {
    if (text.size() <= AttributionCallbackReceiver::MaxLoggedBytes) return text;
    return text.substr(0, AttributionCallbackReceiver::MaxLoggedBytes) + "... (" + std::to_string(text.size()) +
           " bytes)";
}

void Received(const char* what, const std::string& text, AttributionCallbackReceiver::Data& into) {
    Log::Info(std::string("#Attribution# ") + what + ": " + Shortened(text));
    std::string error;
    AttributionCallbackReceiver::Data read;
    if (AttributionCallbackReceiver::Parse(text, read, error))
        into = std::move(read);
    else
        Log::Error(std::string("#Attribution# The ") + what + " is dropped: " + error);
}

} // namespace

bool AttributionCallbackReceiver::Parse(const std::string& text, Data& into, std::string& error) {
    if (text.size() > MaxDataBytes) {
        error = "it holds " + std::to_string(text.size()) + " bytes, more than " + std::to_string(MaxDataBytes);
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = "it is not a JSON object";
        return false;
    }
    into.clear();
    // Plain members only: nested values are not kept (writing a deep one out would recurse as deep).
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string())
            into[key] = value.get<std::string>();
        else if (value.is_primitive())
            into[key] = value.is_null() ? std::string() : value.dump();
    }
    return true;
}

void AttributionCallbackReceiver::OnConversionDataSuccess(const std::string& conversionData) {
    Received("conversion data", conversionData, conversion);
}

void AttributionCallbackReceiver::OnConversionDataFail(const std::string& error) {
    Log::Info("#Attribution# Conversion data failed: " + Shortened(error));
}

void AttributionCallbackReceiver::OnAppOpenAttribution(const std::string& attributionData) {
    Received("app-open attribution", attributionData, appOpen);
}

void AttributionCallbackReceiver::OnAppOpenAttributionFailure(const std::string& error) {
    Log::Info("#Attribution# App-open attribution failed: " + Shortened(error));
}

} // namespace Tamsel::Analytics
