/*
 * Maps a value type to its name, back from a name, and to a starting value, using the enum's
 * number as an index into both the name table and Value's alternatives.
 */
#include "Platform/Fsm/ValueType.h"

#include <array>

namespace Platform::Fsm {

namespace {

// Adding an alternative to Value changes the required size here, but the order must be kept by
// hand to match ValueType.
constexpr std::array<std::string_view, std::variant_size_v<Value>> names = {
    "float",   "int",   "bool",   "string",   "vector2",   "vector3",   "quaternion",   "object",
    "float[]", "int[]", "bool[]", "string[]", "vector2[]", "vector3[]", "quaternion[]", "object[]",
};

template <std::size_t... I>
Value DefaultOf(std::size_t index, std::index_sequence<I...>) {
    Value result;
    // The fold stops at the matching index, and emplace value-initialises that alternative.
    static_cast<void>(((index == I && (result.emplace<I>(), true)) || ...));
    return result;
}

} // namespace

std::string_view ToString(ValueType type) { return names[static_cast<std::size_t>(type)]; }

std::optional<ValueType> ParseValueType(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<ValueType>(i);
    return std::nullopt;
}

Value DefaultValue(ValueType type) {
    // A value-initialised glm::quat is all zeros; a rotation variable starts as the identity.
    if (type == ValueType::Quaternion) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return DefaultOf(static_cast<std::size_t>(type), std::make_index_sequence<std::variant_size_v<Value>>{});
}

} // namespace Platform::Fsm
