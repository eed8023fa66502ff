#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Fields {

// A read-only view of one value of a parsed data file (a Document). Cheap to copy; valid while its document
// lives. Keeps the JSON library out of the headers that describe records.
class Value {
public:
    enum class Kind { Null, Boolean, Integer, Number, Text, Array, Object };

    Value() = default;

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsNumber() const { return kind() == Kind::Integer || kind() == Kind::Number; }

    // What the file holds, for messages: "a text (\"abc\")", "the number 1.5", "an array", "null" ...
    std::string Describe() const;

    bool AsBool() const;
    // A whole number that fits 64 bits; nullopt for anything else (a fraction, a text, an overflow).
    std::optional<std::int64_t> AsInteger() const;
    // Any number.
    double AsNumber() const;
    std::string AsText() const;

    // Arrays: their elements. Objects: their members in the file's order.
    std::size_t size() const;
    Value operator[](std::size_t index) const;
    std::vector<std::pair<std::string, Value>> Members() const;
    std::optional<Value> Find(std::string_view key) const;

private:
    friend class Document;
    explicit Value(const void* node) : node(node) {}
    const void* node = nullptr;
};

} // namespace Platform::Fields
