#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Json {

enum class JsonKind { Null, Boolean, Integer, Float, String, Array, Object };

namespace detail {
struct NodeAccess;
}

// A read-only view of one value of a parsed JSON document; valid while the read that handed it out runs.
// Object members keep the order of the text.
class Node {
public:
    JsonKind Kind() const;
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsObject() const { return Kind() == JsonKind::Object; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsNumber() const { return Kind() == JsonKind::Integer || Kind() == JsonKind::Float; }

    // Booleans only.
    bool Bool() const;
    // Integer tokens: the value when it fits the type, else nothing (also for every other kind).
    std::optional<std::int64_t> Int64() const;
    std::optional<std::uint64_t> UInt64() const;
    // Any number token, as a double.
    double Number() const;
    // Strings only.
    std::string_view String() const;

    // Arrays and objects: the number of elements or members.
    std::size_t Size() const;
    // Arrays: one element.
    Node Element(std::size_t index) const;
    // Objects: one member, by position.
    std::string_view Key(std::size_t index) const;
    Node Value(std::size_t index) const;
    // Objects: the member of that key (the last one, when the text repeats a key).
    std::optional<Node> Find(std::string_view key) const;

    // The JSON text of a scalar (5, 0.5, true, null); a string's own text, without quotes.
    std::string ScalarText() const;
    // For messages: "the string \"abc\"", "the number 1.5", "an object", "null".
    std::string Describe() const;

private:
    friend struct detail::NodeAccess;
    explicit Node(const void* value) : value(value) {}
    const void* value;
};

} // namespace Tamsel::Json
