#pragma once

#include "Platform/Analytics/EventParameters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Analytics {

// Builds the arguments of a ServiceCall: a JSON object, members in the order they are added. Texts that are
// not valid UTF-8 have their bad bytes replaced, never refused.
class CallArgs {
public:
    CallArgs& Text(std::string_view key, std::string_view value);
    CallArgs& Integer(std::string_view key, std::int64_t value);
    // Not-a-number and the infinities are written as null.
    CallArgs& Number(std::string_view key, double value);
    CallArgs& Float(std::string_view key, float value) { return Number(key, WidenFloat(value)); }
    CallArgs& Bool(std::string_view key, bool value);
    // What must not be written (a receipt, a signature): its length in bytes only.
    CallArgs& LengthOf(std::string_view key, std::string_view value);
    CallArgs& Parameters(std::string_view key, const EventParameters& parameters);
    CallArgs& Parameters(std::string_view key, const TextParameters& parameters);

    // The object's JSON text.
    std::string Json() const { return "{" + body + "}"; }

private:
    CallArgs& Member(std::string_view key, const std::string& jsonValue);

    std::string body;
};

} // namespace Platform::Analytics
