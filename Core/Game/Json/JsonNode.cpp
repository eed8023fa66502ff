/*
 * Answers questions about one value of a parsed document by turning the node's untyped pointer
 * back into the library's value on each call. Child nodes and string views point into the document
 * instead of copying it, so it must outlive them and stay unchanged. Kind tells a caller which
 * getter fits; those for strings, elements and members go through get_ref, which throws when the
 * value holds another type.
 */
#include "Core/Game/Json/JsonNode.h"

#include "Core/Game/Json/JsonNative.h"
#include "Core/Game/Json/JsonWriter.h"

#include <limits>

namespace Tamsel::Json {

using detail::Native;
using detail::NodeAccess;

JsonKind Node::Kind() const {
    switch (NodeAccess::Of(*this).type()) {
    case Native::value_t::boolean: return JsonKind::Boolean;
    case Native::value_t::number_integer:
    case Native::value_t::number_unsigned: return JsonKind::Integer;
    case Native::value_t::number_float: return JsonKind::Float;
    case Native::value_t::string: return JsonKind::String;
    case Native::value_t::array: return JsonKind::Array;
    case Native::value_t::object: return JsonKind::Object;
    default: return JsonKind::Null;
    }
}

bool Node::Bool() const { return NodeAccess::Of(*this).get<bool>(); }

std::optional<std::int64_t> Node::Int64() const {
    const Native& v = NodeAccess::Of(*this);
    // Tested first because is_number_integer is true for unsigned storage as well.
    // 9223372036854775808, one past the signed maximum, gives nothing here instead of wrapping to
    // a negative number.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::uint64_t> Node::UInt64() const {
    const Native& v = NodeAccess::Of(*this);
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        // A cast of -1 would otherwise yield 18446744073709551615.
        if (i < 0) return std::nullopt;
        return static_cast<std::uint64_t>(i);
    }
    return std::nullopt;
}

double Node::Number() const { return NodeAccess::Of(*this).get<double>(); }

std::string_view Node::String() const { return NodeAccess::Of(*this).get_ref<const std::string&>(); }

std::size_t Node::Size() const { return NodeAccess::Of(*this).size(); }

Node Node::Element(std::size_t index) const {
    return NodeAccess::Make(NodeAccess::Of(*this).get_ref<const Native::array_t&>()[index]);
}

std::string_view Node::Key(std::size_t index) const {
    // The library's ordered object is a vector of pairs, so a position is reached by iterator
    // arithmetic. Nothing checks the index: it must be below Size().
    return (NodeAccess::Of(*this).get_ref<const Native::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))
        ->first;
}

Node Node::Value(std::size_t index) const {
    return NodeAccess::Make(
        (NodeAccess::Of(*this).get_ref<const Native::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))
            ->second);
}

std::optional<Node> Node::Find(std::string_view key) const {
    const auto& members = NodeAccess::Of(*this).get_ref<const Native::object_t&>();
    // Runs backwards so that {"a":1,"a":2} yields 2 for "a". Each lookup is a linear scan, as the
    // object has no index by key.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->first == key) return NodeAccess::Make(it->second);
    return std::nullopt;
}

std::string Node::ScalarText() const {
    const Native& v = NodeAccess::Of(*this);
    switch (Kind()) {
    case JsonKind::String: return v.get<std::string>();
    case JsonKind::Float: return Writer::DoubleText(v.get<double>());
    case JsonKind::Array:
    case JsonKind::Object: return {};
    default: return v.dump();
    }
}

std::string Node::Describe() const {
    switch (Kind()) {
    case JsonKind::Null: return "null";
    case JsonKind::Boolean: return Bool() ? "true" : "false";
    case JsonKind::Integer:
    case JsonKind::Float: return "the number " + ScalarText();
    case JsonKind::String: {
        std::string_view s = String();
        constexpr std::size_t shown = 40;
        std::string text = "the string \"" + std::string(s.substr(0, shown));
        // The dots appear only when something was cut: 40 bytes are shown whole, 41 as the first
        // 40 and dots.
        return text + (s.size() > shown ? "...\"" : "\"");
    }
    case JsonKind::Array: return "an array";
    case JsonKind::Object: return "an object";
    }
    return "a value";
}

} // namespace Tamsel::Json
