#pragma once

// The forms a field's value takes in a data file, by the field's C++ type:
//   bool                   true or false
//   integers               whole numbers within the type's range (1.0 is not a whole number here)
//   float, double          any finite number
//   std::string            a text
//   enumerations           the member's name as a text (see EnumFieldNames)
//   std::vector<T>         an array of T's form
//   std::map<K, V>         an object: one member per entry, its key a text (K = std::string) or a member's name
//                          (K a named enumeration); the file's entries replace those of the same keys, the
//                          others keep their defaults
//   glm::vec2, glm::vec3   [x, y] and [x, y, z]
//   Engine::Color32        [r, g, b, a], each 0 to 255
//   records                an object of the record's fields (a type with DescribeFields, see Fields.h)
//   Engine::Ref<T>         a reference to an object (T = SceneObject) or a component of the same scene, or
//                          null (see Reference.h); only where the reader resolves references (scene data)
//   Value                  kept as written, for the reader to interpret

#include "Platform/Common/TypeName.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/FieldSet.h"
#include "Platform/Fields/ReadContext.h"
#include "Platform/Fields/Reference.h"
#include "Platform/Fields/Value.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Fields {

template <class C>
class Fields;

// A record lists its fields in `static void DescribeFields(Fields<C>& f)` (see Fields.h).
template <class C>
concept Describable = requires(Fields<C>& f) {
    C::DescribeFields(f);
};

template <class C>
const FieldSet& DescriptionOf();

// The names of an enumeration's members as files write them. An enumeration gets a field form by declaring,
// beside it (found by argument-dependent lookup):
//   inline const Fields::EnumNames<Mode>& EnumFieldNames(Mode) {
//       static const Fields::EnumNames<Mode> names{{Mode::Fast, "FAST"}, {Mode::Slow, "SLOW"}};
//       return names;
//   }
// (a friend function for an enumeration nested in a class).
template <class E>
using EnumNames = std::vector<std::pair<E, std::string_view>>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumFieldNames(e) } -> std::convertible_to<const EnumNames<E>&>;
};

namespace detail {
bool ReadBool(Value value, bool& out, ReadContext& context);
std::optional<std::int64_t> ReadInteger(Value value, std::int64_t min, std::int64_t max, ReadContext& context);
std::optional<double> ReadNumber(Value value, ReadContext& context);
bool ReadText(Value value, std::string& out, ReadContext& context);
// An array, of exactly `size` elements unless `size` is 0.
bool ExpectArray(Value value, std::size_t size, ReadContext& context);
std::optional<std::size_t> FindEnumName(Value value, const std::vector<std::string_view>& names, ReadContext& context);
// "Tamsel::Core::TaskManager" -> "TaskManager".
std::string ShortTypeName(const std::string& name);
bool ReferenceText(Value value, std::string& out, ReadContext& context);
// A text in double quotes, with quotes, backslashes and control characters escaped.
std::string QuotedText(std::string_view text);
// "Root/Child/Grandchild": the names from the object's root down to it.
std::string ObjectPath(const Engine::SceneObject& object);
} // namespace detail

// A type without a form is refused at compile time.
template <class T>
struct Codec;

template <class T>
concept HasCodec = requires(Value v, T& t, ReadContext& c) {
    { Codec<T>::Read(v, t, c) } -> std::same_as<bool>;
};

// A form may also write a value as one line (Codec<T>::Text), for dumps; FieldText falls back on the type's name.
template <class T>
concept HasText = requires(const T& t) {
    { Codec<T>::Text(t) } -> std::same_as<std::string>;
};

template <class T>
std::string FieldText(const T& value) {
    if constexpr (HasText<T>)
        return Codec<T>::Text(value);
    else
        return "<" + detail::ShortTypeName(TypeName<T>()) + ">";
}

template <>
struct Codec<bool> {
    static bool Read(Value value, bool& out, ReadContext& context) { return detail::ReadBool(value, out, context); }
    static std::string Text(bool value) { return value ? "true" : "false"; }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
    static bool Read(Value value, T& out, ReadContext& context) {
        constexpr auto low = static_cast<std::int64_t>(std::numeric_limits<T>::min());
        constexpr std::int64_t high = std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)
                                          ? std::numeric_limits<std::int64_t>::max()
                                          : static_cast<std::int64_t>(std::numeric_limits<T>::max());
        std::optional<std::int64_t> read = detail::ReadInteger(value, low, high, context);
        if (!read) return false;
        out = static_cast<T>(*read);
        return true;
    }
    static std::string Text(T value) { return NumberText(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static bool Read(Value value, T& out, ReadContext& context) {
        std::optional<double> read = detail::ReadNumber(value, context);
        if (!read) return false;
        if (static_cast<double>(std::numeric_limits<T>::max()) < (*read < 0 ? -*read : *read))
            return context.Fail("the number " + NumberText(*read) + " is too large");
        out = static_cast<T>(*read);
        return true;
    }
    static std::string Text(T value) { return NumberText(value); }
};

template <>
struct Codec<std::string> {
    static bool Read(Value value, std::string& out, ReadContext& context) {
        return detail::ReadText(value, out, context);
    }
    static std::string Text(const std::string& value) { return detail::QuotedText(value); }
};

template <NamedEnum E>
struct Codec<E> {
    static bool Read(Value value, E& out, ReadContext& context) {
        const EnumNames<E>& names = EnumFieldNames(E{});
        std::vector<std::string_view> texts;
        for (const auto& entry : names) texts.push_back(entry.second);
        std::optional<std::size_t> found = detail::FindEnumName(value, texts, context);
        if (!found) return false;
        out = names[*found].first;
        return true;
    }
    static std::string Text(E value) {
        for (const auto& [member, name] : EnumFieldNames(E{}))
            if (member == value) return std::string(name);
        return std::to_string(static_cast<long long>(value));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool Read(Value value, std::vector<T>& out, ReadContext& context) {
        if (!detail::ExpectArray(value, 0, context)) return false;
        // Elements are read in place: a reference keeps the address of its slot until it is resolved.
        out.clear();
        out.resize(value.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            auto scope = context.Index(i);
            if (!Codec<T>::Read(value[i], out[i], context)) return false;
        }
        return true;
    }
    static std::string Text(const std::vector<T>& value) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + FieldText(value[i]);
        return text + "]";
    }
};

template <class K, class V, class Less>
    requires(std::is_same_v<K, std::string> || NamedEnum<K>)
struct Codec<std::map<K, V, Less>> {
    static bool Read(Value value, std::map<K, V, Less>& out, ReadContext& context) {
        if (value.kind() != Value::Kind::Object) return context.Fail("expected an object, got " + value.Describe());
        for (const auto& [name, member] : value.Members()) {
            auto scope = context.Key(name);
            std::optional<K> key = KeyOf(name, context);
            if (!key) return false;
            if (!Codec<V>::Read(member, out[*key], context)) return false;
        }
        return true;
    }
    static std::string Text(const std::map<K, V, Less>& value) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, member] : value) {
            text += (first ? "" : ", ") + FieldText(key) + ": " + FieldText(member);
            first = false;
        }
        return text + "}";
    }

private:
    static std::optional<K> KeyOf(const std::string& name, ReadContext& context) {
        if constexpr (std::is_same_v<K, std::string>) {
            return name;
        } else {
            std::string list;
            for (const auto& [member, text] : EnumFieldNames(K{})) {
                if (text == name) return member;
                list += (list.empty() ? "" : ", ") + std::string(text);
            }
            context.Fail("unknown key; expected one of " + list);
            return std::nullopt;
        }
    }
};

template <glm::length_t N>
    requires(N == 2 || N == 3)
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using Vector = glm::vec<N, float, glm::defaultp>;
    static bool Read(Value value, Vector& out, ReadContext& context) {
        if (!detail::ExpectArray(value, static_cast<std::size_t>(N), context)) return false;
        for (glm::length_t i = 0; i < N; ++i) {
            auto scope = context.Index(static_cast<std::size_t>(i));
            if (!Codec<float>::Read(value[static_cast<std::size_t>(i)], out[i], context)) return false;
        }
        return true;
    }
    static std::string Text(const Vector& v) {
        std::string text = "[";
        for (glm::length_t i = 0; i < N; ++i) text += (i ? ", " : "") + NumberText(v[i]);
        return text + "]";
    }
};

template <>
struct Codec<Engine::Color32> {
    static bool Read(Value value, Engine::Color32& out, ReadContext& context) {
        if (!detail::ExpectArray(value, 4, context)) return false;
        std::uint8_t* channels[] = {&out.r, &out.g, &out.b, &out.a};
        for (std::size_t i = 0; i < 4; ++i) {
            auto scope = context.Index(i);
            if (!Codec<std::uint8_t>::Read(value[i], *channels[i], context)) return false;
        }
        return true;
    }
    static std::string Text(const Engine::Color32& c) {
        return "[" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
               std::to_string(c.a) + "]";
    }
};

template <>
struct Codec<Value> {
    static bool Read(Value value, Value& out, ReadContext&) {
        out = value;
        return true;
    }
};

template <Describable T>
struct Codec<T> {
    static bool Read(Value value, T& out, ReadContext& context) {
        return DescriptionOf<T>().Read(&out, value, context);
    }
    static std::string Text(const T& value) { return "{" + DescriptionOf<T>().Text(&value) + "}"; }
};

template <class T>
struct Codec<Engine::Ref<T>> {
    static bool Read(Value value, Engine::Ref<T>& out, ReadContext& context) {
        out = Engine::Ref<T>();
        if (value.IsNull()) return true;
        ReferenceRequest request;
        if (!detail::ReferenceText(value, request.text, context)) return false;
        request.place = context.Place();
        request.expected = detail::ShortTypeName(TypeName<T>());
        request.field = context.CurrentKey();
        request.acyclic = context.rules().acyclic;
        Engine::Ref<T>* slot = &out;
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            request.toObject = true;
            request.bindObject = [slot](Engine::SceneObject& object) { *slot = Engine::Ref<T>(&object); };
        } else {
            static_assert(std::is_base_of_v<Engine::Component, T>, "a reference names a scene object or a component");
            request.bindComponent = [slot](const std::vector<Engine::Component*>& candidates) -> Engine::Component* {
                for (Engine::Component* c : candidates)
                    if (T* typed = dynamic_cast<T*>(c)) {
                        *slot = Engine::Ref<T>(typed);
                        return c;
                    }
                return nullptr;
            };
        }
        context.references()->Add(std::move(request));
        return true;
    }
    // The path of the object ("Root/Child"), with ":Type" for a component; null when it is none or gone.
    static std::string Text(const Engine::Ref<T>& value) {
        const T* target = value.Get();
        if (!target) return "null";
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return detail::QuotedText(detail::ObjectPath(*target));
        else
            return detail::QuotedText(detail::ObjectPath(target->gameObject()) + ":" +
                                      detail::ShortTypeName(TypeName<T>()));
    }
};

} // namespace Platform::Fields
