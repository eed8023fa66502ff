#include "Core/Game/Json/JsonScalars.h"

#include "Platform/Common/TextCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace Tamsel::Json::detail {

namespace {

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

template <class N>
bool ParseWhole(std::string_view text, N& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

[[noreturn]] void OutOfRange(Reader& reader, const std::string& number, std::string_view what) {
    reader.Fail(number + " is out of range for " + std::string(what));
}

bool IsWhole(double d) { return std::isfinite(d) && std::trunc(d) == d; }

// The texts of the non-finite values: no member takes one, as none has a meaning in a record or a row.
bool IsNonFiniteText(std::string_view text) {
    text = Trim(text);
    return text == "NaN" || text == "Infinity" || text == "-Infinity";
}

// The float a number text meant, given the double it was parsed to. Rounding the double again is right
// except when the double fell exactly halfway between two floats: then the text may have been nearer
// either, and the one meant is the float whose shortest text reads back to this double (so that every
// float the writer writes reads back unchanged, 7.038531e-26 included).
float NearestFloat(double value) {
    float f = static_cast<float>(value);
    if (static_cast<double>(f) == value) return f;
    float g = std::nextafter(f, value > static_cast<double>(f) ? std::numeric_limits<float>::infinity()
                                                               : -std::numeric_limits<float>::infinity());
    if (static_cast<double>(f) + static_cast<double>(g) != 2 * value) return f;
    auto readsBack = [value](float candidate) {
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, candidate);
        double back = 0;
        std::from_chars(buffer, end, back);
        return back == value;
    };
    return readsBack(f) || !readsBack(g) ? f : g;
}

} // namespace

namespace {

// The integer of the token within [min, max]; N is std::int64_t or std::uint64_t.
template <class N>
N ReadInteger(const Node& node, Reader& reader, N min, N max, std::string_view what) {
    N value = 0;
    switch (node.Kind()) {
    case JsonKind::Integer: {
        std::optional<N> exact;
        if constexpr (std::is_signed_v<N>)
            exact = node.Int64();
        else
            exact = node.UInt64();
        if (!exact) OutOfRange(reader, node.ScalarText(), what);
        value = *exact;
        break;
    }
    case JsonKind::Float:
        if (IsWhole(node.Number())) OutOfRange(reader, node.ScalarText(), what);
        reader.Mismatch(node, what);
    case JsonKind::String:
        if (!ParseWhole(node.String(), value)) {
            // A whole number that N cannot hold is out of range rather than of the wrong kind.
            long long asSigned = 0;
            unsigned long long asUnsigned = 0;
            if (ParseWhole(node.String(), asSigned) || ParseWhole(node.String(), asUnsigned))
                OutOfRange(reader, std::string(Trim(node.String())), what);
            reader.Mismatch(node, what);
        }
        break;
    default: reader.Mismatch(node, what);
    }
    if (value < min || value > max) OutOfRange(reader, std::to_string(value), what);
    return value;
}

} // namespace

std::int64_t ReadSigned(const Node& node, Reader& reader, std::int64_t min, std::int64_t max, std::string_view what) {
    return ReadInteger(node, reader, min, max, what);
}

std::uint64_t ReadUnsigned(const Node& node, Reader& reader, std::uint64_t max, std::string_view what) {
    return ReadInteger(node, reader, std::uint64_t{0}, max, what);
}

double ReadDouble(const Node& node, Reader& reader) {
    constexpr std::string_view what = "a number";
    double value = 0;
    if (node.IsNumber()) {
        value = node.Number();
    } else if (node.IsString()) {
        if (IsNonFiniteText(node.String())) OutOfRange(reader, std::string(Trim(node.String())), "a 64-bit float");
        if (!ParseWhole(node.String(), value)) reader.Mismatch(node, what);
        return value;
    } else {
        reader.Mismatch(node, what);
    }
    if (!std::isfinite(value)) OutOfRange(reader, node.ScalarText(), "a 64-bit float");
    return value;
}

float ReadFloat(const Node& node, Reader& reader) {
    double value = 0;
    if (node.IsString()) {
        if (IsNonFiniteText(node.String())) OutOfRange(reader, std::string(Trim(node.String())), "a 32-bit float");
        if (!ParseWhole(node.String(), value)) reader.Mismatch(node, "a number");
    } else if (node.IsNumber()) {
        value = node.Number();
    } else {
        reader.Mismatch(node, "a number");
    }
    // Below this a double rounds to a finite float (the largest float's own shortest text lies above it).
    static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (!std::isfinite(value) || std::fabs(value) >= limit) OutOfRange(reader, node.ScalarText(), "a 32-bit float");
    return NearestFloat(value);
}

bool ReadBool(const Node& node, Reader& reader) {
    switch (node.Kind()) {
    case JsonKind::Boolean: return node.Bool();
    case JsonKind::Integer: return node.ScalarText() != "0";
    case JsonKind::String: {
        std::string_view text = Trim(node.String());
        if (Platform::EqualsIgnoreCase(text, "true")) return true;
        if (Platform::EqualsIgnoreCase(text, "false")) return false;
        break;
    }
    default: break;
    }
    reader.Mismatch(node, "a boolean");
}

std::string ReadString(const Node& node, Reader& reader) {
    switch (node.Kind()) {
    case JsonKind::String: return std::string(node.String());
    case JsonKind::Null: return {};
    case JsonKind::Array:
    case JsonKind::Object: reader.Mismatch(node, "a string");
    default: return node.ScalarText();
    }
}

} // namespace Tamsel::Json::detail
