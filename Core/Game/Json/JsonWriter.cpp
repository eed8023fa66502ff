#include "Core/Game/Json/JsonWriter.h"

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
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t n;
    unsigned int min;
    unsigned int code;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        min = 0x80;
        code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        min = 0x800;
        code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        min = 0x10000;
        code = c & 0x07;
    } else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// Characters that stand as they are go out in runs, not one by one.
void AppendEscaped(std::string& out, std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    std::size_t run = 0; // the start of the characters not yet copied
    const auto copyRun = [&] { out.append(s.data() + run, i - run); };
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (std::size_t n = Utf8Length(s, i)) {
                i += n;
                continue;
            }
            copyRun();
            out += "\xEF\xBF\xBD"; // U+FFFD for a byte that starts no valid sequence
            run = ++i;
            continue;
        }
        copyRun();
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
        run = ++i;
    }
    copyRun();
    out += '"';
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
    if (std::isfinite(value))
        Raw(FloatText(value));
    else
        String(FloatText(value));
}

void Writer::Double(double value) {
    if (std::isfinite(value))
        Raw(DoubleText(value));
    else
        String(DoubleText(value));
}

void Writer::String(std::string_view value) {
    Separate();
    AppendEscaped(out, value);
    needComma = true;
}

void Writer::BeginObject() {
    Separate();
    out += '{';
    needComma = false;
}

void Writer::Key(std::string_view key) {
    if (needComma) out += ',';
    AppendEscaped(out, key);
    out += ':';
    afterKey = true;
}

void Writer::EndObject() {
    out += '}';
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
