#pragma once

#include "Platform/Engine/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Platform::Fsm {

using ObjectRef = Engine::Ref<Engine::SceneObject>;

// The types of a machine's variables and of its actions' parameters, in the order of Value's alternatives.
enum class ValueType : std::uint8_t {
    Float,
    Int,
    Bool,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Object,
    FloatArray,
    IntArray,
    BoolArray,
    StringArray,
    Vector2Array,
    Vector3Array,
    QuaternionArray,
    ObjectArray,
};

using Value =
    std::variant<float, std::int32_t, bool, std::string, glm::vec2, glm::vec3, glm::quat, ObjectRef, std::vector<float>,
                 std::vector<std::int32_t>, std::vector<bool>, std::vector<std::string>, std::vector<glm::vec2>,
                 std::vector<glm::vec3>, std::vector<glm::quat>, std::vector<ObjectRef>>;

namespace detail {
template <class T, class Variant, std::size_t I = 0>
constexpr std::size_t AlternativeIndex() {
    if constexpr (I == std::variant_size_v<Variant>) {
        return I;
    } else if constexpr (std::is_same_v<T, std::variant_alternative_t<I, Variant>>) {
        return I;
    } else {
        return AlternativeIndex<T, Variant, I + 1>();
    }
}
} // namespace detail

// Whether T is one of the types a variable or a machine value can hold.
template <class T>
inline constexpr bool IsValueType = detail::AlternativeIndex<T, Value>() < std::variant_size_v<Value>;

template <class T>
constexpr ValueType ValueTypeOf() {
    static_assert(IsValueType<T>, "not a state-machine value type");
    return static_cast<ValueType>(detail::AlternativeIndex<T, Value>());
}

inline ValueType TypeOf(const Value& value) { return static_cast<ValueType>(value.index()); }

// "float", "int", "bool", "string", "vector2", "vector3", "quaternion", "object"; arrays end in "[]".
std::string_view ToString(ValueType type);
std::optional<ValueType> ParseValueType(std::string_view name);
// The value a variable of the type starts with when the graph gives none: zero, false, "", identity, none.
Value DefaultValue(ValueType type);

} // namespace Platform::Fsm
