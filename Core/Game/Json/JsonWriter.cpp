/*
 * Appends JSON text to one string, with two flags to place the commas. needComma says that a value
 * already stands in the open container; afterKey says that the next value belongs to the key just
 * written, and so takes no comma. Values and opening brackets go through Separate first, and
 * callers must open, key and close in a valid order.
 */
#include "Core/Game/Json/JsonWriter.h"

#include "Platform/Common/QuotedText.h"

#include <charconv>
#include <cmath>

namespace Tamsel::Json {

namespace {

template <class F>
std::string ShortestText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // to_chars gives "2" for 2.0, which would read back as an integer; "1e+20" already shows that
    // it is a float.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Fits in a small string: no allocation.
template <class N>
std::string IntegerText(N value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

} // namespace

Writer::Writer(const JsonSettings& settings)
    : JsonCursor(JsonError::Kind::Write), settings(&settings), typeNames(settings.typeNames) {
    out.reserve(4096);
}

void Writer::Separate() {
    // Tested first because needComma may still be true from the member before: in {"a":1,"b":2}
    // the 2 follows a colon.
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (needComma) out += ',';
}

void Writer::Raw(std::string_view text) {
    Separate();
    out += text;
    needComma = true;
}

void Writer::Null() { Raw("null"); }

void Writer::Bool(bool value) { Raw(value ? "true" : "false"); }

void Writer::Int(std::int64_t value) { Raw(IntegerText(value)); }

void Writer::UInt(std::uint64_t value) { Raw(IntegerText(value)); }

void Writer::Float(float value) {
    if (!std::isfinite(value)) NonFinite(FloatText(value));
    Raw(FloatText(value));
}

void Writer::Double(double value) {
    if (!std::isfinite(value)) NonFinite(DoubleText(value));
    Raw(DoubleText(value));
}

void Writer::NonFinite(const std::string& text) const {
    Fail(text + " has no JSON form: a number written must be finite");
}

void Writer::String(std::string_view value) {
    Separate();
    Platform::AppendQuoted(out, value);
    needComma = true;
}

void Writer::BeginObject() {
    Separate();
    out += '{';
    needComma = false;
}

void Writer::Key(std::string_view key) {
    if (needComma) out += ',';
    Platform::AppendQuoted(out, key);
    out += ':';
    afterKey = true;
}

void Writer::EndObject() {
    out += '}';
    // The closed object is itself a value in its container, even when empty, so what follows it
    // needs a comma.
    needComma = true;
}

void Writer::BeginArray() {
    Separate();
    out += '[';
    needComma = false;
}

void Writer::EndArray() {
    out += ']';
    needComma = true;
}

std::string Writer::FloatText(float value) { return ShortestText(value); }
std::string Writer::DoubleText(double value) { return ShortestText(value); }

} // namespace Tamsel::Json
