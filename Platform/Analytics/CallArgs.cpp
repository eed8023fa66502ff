/*
 * Builds the JSON text of a call's arguments by appending to one string, which keeps the members
 * in the order of the calls. Each adder turns its value into JSON text and hands it to Member,
 * which adds the comma and the quoted key. Json in the header then puts the braces around the
 * result.
 */
#include "Platform/Analytics/CallArgs.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <system_error>

namespace Platform::Analytics {

namespace {

// Without the replace handler dump throws on invalid UTF-8. The indent of -1 keeps the text on one
// line, as a log with one line per call needs.
std::string JsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ValueText(const EventValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, double>)
                return std::isfinite(held) ? JsonText(nlohmann::json(held)) : "null";
            else
                return JsonText(nlohmann::json(held));
        },
        value);
}

} // namespace

// Goes through the shortest text that reads back as the same float: 0.1f becomes "0.1" and then
// the double 0.1, where a plain cast gives 0.10000000149011612. Non-finite values skip the text
// and are cast.
double WidenFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double wide = 0.0;
    if (written.ec != std::errc() || std::from_chars(text, written.ptr, wide).ec != std::errc())
        return static_cast<double>(value);
    return wide;
}

// `jsonValue` goes in as it is, so it must already be valid JSON. Keys are not compared: one added
// twice appears twice.
CallArgs& CallArgs::Member(std::string_view key, const std::string& jsonValue) {
    if (!body.empty()) body += ',';
    body += JsonText(nlohmann::json(std::string(key)));
    body += ':';
    body += jsonValue;
    return *this;
}

CallArgs& CallArgs::Text(std::string_view key, std::string_view value) {
    return Member(key, JsonText(nlohmann::json(std::string(value))));
}

CallArgs& CallArgs::Integer(std::string_view key, std::int64_t value) { return Member(key, std::to_string(value)); }

CallArgs& CallArgs::Number(std::string_view key, double value) { return Member(key, ValueText(value)); }

CallArgs& CallArgs::Bool(std::string_view key, bool value) { return Member(key, value ? "true" : "false"); }

// A receipt of 5 bytes under the key "receipt" gives "receipt_length":5.
CallArgs& CallArgs::LengthOf(std::string_view key, std::string_view value) {
    return Member(std::string(key) + "_length", std::to_string(value.size()));
}

// The value's type shows in the text: the whole number 3 is written as 3, the double 3.0 as 3.0.
// No parameters give {}.
CallArgs& CallArgs::Parameters(std::string_view key, const EventParameters& parameters) {
    std::string object;
    for (const auto& [name, value] : parameters) {
        if (!object.empty()) object += ',';
        object += JsonText(nlohmann::json(name)) + ":" + ValueText(value);
    }
    return Member(key, "{" + object + "}");
}

CallArgs& CallArgs::Parameters(std::string_view key, const TextParameters& parameters) {
    std::string object;
    for (const auto& [name, value] : parameters) {
        if (!object.empty()) object += ',';
        object += JsonText(nlohmann::json(name)) + ":" + JsonText(nlohmann::json(value));
    }
    return Member(key, "{" + object + "}");
}

} // namespace Platform::Analytics
