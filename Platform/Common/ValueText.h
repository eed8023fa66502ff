#pragma once

#include <charconv>
#include <concepts>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {

namespace Detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
} // namespace Detail

// The text of a value as messages and lists show it: an object's own ToString, numbers in the invariant form
// (floats shortest round-trip), "True"/"False" for booleans, and the empty text for an absent value (a null
// pointer or an empty optional).
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>)
            if (!value) return std::string();
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<T> || Detail::IsSmartPointer<T>::value) {
        return value ? ValueText(*value) : std::string();
    } else if constexpr (Detail::IsOptional<T>::value) {
        return value ? ValueText(*value) : std::string();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (requires {
                             { value.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return value.ToString();
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        static_assert(
            requires(std::ostream & out) { out << value; }, "ValueText needs ToString or operator<<");
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

} // namespace Platform
