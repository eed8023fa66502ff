#pragma once

// The JSON form of every kind of value the JSON system handles. Records include JsonMembers.h, which brings
// this in; this header is what that layer is made of.
//
// Codec<T> gives a type its JSON form: Write(value, writer) and Read(node, target, reader), where Read reads
// onto an existing target (a new value is read onto a default-made one). A type with a form of its own gets
// a specialisation of Codec, as the converters do (UnixDateTimeConverter.h shows the pattern).
//
// The forms, and what a null in the text does to each (when the member does not ignore nulls):
// - integers (any width), floats, doubles, bools, enumerations (by their number): numbers and booleans;
//   null is an error, as is a number that does not fit the type.
// - std::string: a string; null reads as "".
// - std::optional<T>: T or null.
// - std::vector<T>: an array, always read anew (populating does not append to what a vector holds);
//   null reads as empty.
// - std::map, std::unordered_map, OrderedMap with text or integer keys: an object; populating adds or
//   overwrites the entries the text names, each with a newly read value, and keeps the others; null
//   empties it.
// - std::unique_ptr<T>, std::shared_ptr<T>: the object or null. When T is polymorphic and the object's
//   actual type is another, the object carries "$type" with the name its type is registered under for T
//   (JsonSubtypes.h); reading honours only names registered for the declared T. Populating reuses the held
//   object when the text names no type or names the held object's own type, else it makes a new one.
// - records (types with a Describe function, JsonMembers.h): an object of their members; null resets the
//   record to a new one, as close as a value can come to a null reference.
// - T* (a plain pointer to a record held elsewhere): the object, read onto in place by its actual type; a
//   null leaves it as it is.

#include "Core/Game/Json/IJsonCreationConverter.h"
#include "Core/Game/Json/JsonNode.h"
#include "Core/Game/Json/JsonReader.h"
#include "Core/Game/Json/JsonRule.h"
#include "Core/Game/Json/JsonScalars.h"
#include "Core/Game/Json/JsonWriter.h"
#include "Core/Game/Json/OrderedMap.h"
#include "Platform/Common/TypeName.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tamsel::Json {

template <class C>
class Members;
class TypeDescription;
template <class C>
const TypeDescription& DescriptionOf();
template <class Base>
class Subtypes;

// The member key that carries a type name.
inline constexpr std::string_view TypeKey = "$type";

// A record: a class that lists its members in `static void Describe(Json::Members<C>&)`.
template <class T>
concept Describable = std::is_class_v<T> && requires(Members<T>& m) {
    T::Describe(m);
};

// No JSON form unless a specialisation gives one.
template <class T>
struct Codec {};

template <class T>
concept HasCodec = requires(const T& value, T& target, Writer& w, const Node& n, Reader& r) {
    Codec<T>::Write(value, w);
    Codec<T>::Read(n, target, r);
};

namespace detail {

// Whether the value is written as null (the members a null-skipping write leaves out).
template <class T>
bool IsNullValue(const T& value) {
    if constexpr (requires { Codec<T>::IsNull(value); })
        return Codec<T>::IsNull(value);
    else
        return false;
}

template <class T>
std::string NumberText(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return Writer::DoubleText(static_cast<double>(value));
    else
        return std::to_string(value);
}

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// What Rule::NotNegative applies to (on any other member it does nothing): a number, or a vector of numbers.
template <class T>
concept NumberOrNumbers = Number<T> ||
    (requires { typename T::value_type; } && std::is_same_v<T, std::vector<typename T::value_type>> &&
     Number<typename T::value_type>);

// Fails the read at a number below 0, of the value or of its elements.
template <NumberOrNumbers T>
void CheckNotNegative(const T& value, Reader& reader) {
    if constexpr (Number<T>) {
        if (value < T{}) reader.Fail(NumberText(value) + " is out of range: it may not be below 0");
    } else {
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (!(value[index] < typename T::value_type{})) continue;
            auto scope = reader.Enter(index);
            reader.Fail(NumberText(value[index]) + " is out of range: it may not be below 0");
        }
    }
}

// Reads a member's value by its rules: onto the held value, or into a new one put in its place.
template <class T>
void ReadInto(T& target, const Node& node, Reader& reader, Rule rules) {
    if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
        if (HasRule(rules, Rule::Replace)) {
            T fresh{};
            Codec<T>::Read(node, fresh, reader);
            if constexpr (NumberOrNumbers<T>)
                if (HasRule(rules, Rule::NotNegative)) CheckNotNegative(fresh, reader);
            target = std::move(fresh);
            return;
        }
    }
    Codec<T>::Read(node, target, reader);
    if constexpr (NumberOrNumbers<T>)
        if (HasRule(rules, Rule::NotNegative)) CheckNotNegative(target, reader);
}

template <class T>
constexpr std::string_view IntegerName() {
    constexpr std::size_t bits = sizeof(T) * 8;
    if constexpr (std::is_signed_v<T>) {
        if constexpr (bits == 8)
            return "an 8-bit integer";
        else if constexpr (bits == 16)
            return "a 16-bit integer";
        else if constexpr (bits == 32)
            return "a 32-bit integer";
        else
            return "a 64-bit integer";
    } else {
        if constexpr (bits == 8)
            return "an unsigned 8-bit integer";
        else if constexpr (bits == 16)
            return "an unsigned 16-bit integer";
        else if constexpr (bits == 32)
            return "an unsigned 32-bit integer";
        else
            return "an unsigned 64-bit integer";
    }
}

} // namespace detail

// ----- plain values -----

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
    static void Write(T value, Writer& w) {
        if constexpr (std::is_signed_v<T>)
            w.Int(value);
        else
            w.UInt(value);
    }
    static void Read(const Node& node, T& target, Reader& r) {
        if constexpr (std::is_signed_v<T>)
            target = static_cast<T>(detail::ReadSigned(node, r, std::numeric_limits<T>::min(),
                                                       std::numeric_limits<T>::max(), detail::IntegerName<T>()));
        else
            target =
                static_cast<T>(detail::ReadUnsigned(node, r, std::numeric_limits<T>::max(), detail::IntegerName<T>()));
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using U = std::underlying_type_t<T>;
    static void Write(T value, Writer& w) { Codec<U>::Write(static_cast<U>(value), w); }
    static void Read(const Node& node, T& target, Reader& r) {
        U number{};
        Codec<U>::Read(node, number, r);
        target = static_cast<T>(number);
    }
};

template <>
struct Codec<bool> {
    static void Write(bool value, Writer& w) { w.Bool(value); }
    static void Read(const Node& node, bool& target, Reader& r) { target = detail::ReadBool(node, r); }
};

template <>
struct Codec<float> {
    static void Write(float value, Writer& w) { w.Float(value); }
    static void Read(const Node& node, float& target, Reader& r) { target = detail::ReadFloat(node, r); }
};

template <>
struct Codec<double> {
    static void Write(double value, Writer& w) { w.Double(value); }
    static void Read(const Node& node, double& target, Reader& r) { target = detail::ReadDouble(node, r); }
};

template <>
struct Codec<std::string> {
    static void Write(const std::string& value, Writer& w) { w.String(value); }
    static void Read(const Node& node, std::string& target, Reader& r) { target = detail::ReadString(node, r); }
};

// ----- optional values and containers -----

template <class T>
struct Codec<std::optional<T>> {
    static bool IsNull(const std::optional<T>& value) { return !value; }
    static void Write(const std::optional<T>& value, Writer& w) {
        if (value)
            Codec<T>::Write(*value, w);
        else
            w.Null();
    }
    static void Read(const Node& node, std::optional<T>& target, Reader& r) {
        if (node.IsNull()) {
            target.reset();
        } else if (target) {
            Codec<T>::Read(node, *target, r);
        } else {
            T fresh{};
            Codec<T>::Read(node, fresh, r);
            target = std::move(fresh);
        }
    }
};

template <class T, class A>
struct Codec<std::vector<T, A>> {
    static void Write(const std::vector<T, A>& value, Writer& w) {
        w.BeginArray();
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto at = w.Enter(i);
            Codec<T>::Write(value[i], w);
        }
        w.EndArray();
    }
    static void Read(const Node& node, std::vector<T, A>& target, Reader& r) {
        if (node.IsNull()) {
            target.clear();
            return;
        }
        if (!node.IsArray()) r.Mismatch(node, "an array");
        std::vector<T, A> fresh;
        fresh.reserve(node.Size());
        for (std::size_t i = 0; i < node.Size(); ++i) {
            auto at = r.Enter(i);
            T item{};
            Codec<T>::Read(node.Element(i), item, r);
            fresh.push_back(std::move(item));
        }
        target = std::move(fresh);
    }
};

namespace detail {

// Map keys: text as it is, integers in decimal.
template <class K>
struct MapKey;

template <>
struct MapKey<std::string> {
    static std::string_view Text(const std::string& key, char*) { return key; }
    static std::string Parse(std::string_view text, Reader&) { return std::string(text); }
};

template <class K>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct MapKey<K> {
    static std::string_view Text(K key, char* buffer) {
        auto [end, ec] = std::to_chars(buffer, buffer + 24, key);
        return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
    }
    static K Parse(std::string_view text, Reader& r) {
        K key{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty())
            r.Fail("the key is not " + std::string(IntegerName<K>()));
        return key;
    }
};

template <class M>
struct MapCodec {
    using K = typename M::key_type;
    using V = typename M::mapped_type;

    static void Write(const M& value, Writer& w) {
        w.BeginObject();
        for (const auto& [key, item] : value) {
            char buffer[24];
            std::string_view text = MapKey<K>::Text(key, buffer);
            w.Key(text);
            auto at = w.Enter(text);
            Codec<V>::Write(item, w);
        }
        w.EndObject();
    }
    static void Read(const Node& node, M& target, Reader& r) {
        if (node.IsNull()) {
            target.clear();
            return;
        }
        if (!node.IsObject()) r.Mismatch(node, "an object");
        for (std::size_t i = 0; i < node.Size(); ++i) {
            std::string_view text = node.Key(i);
            auto at = r.Enter(text);
            K key = MapKey<K>::Parse(text, r);
            V item{};
            Codec<V>::Read(node.Value(i), item, r);
            target.insert_or_assign(std::move(key), std::move(item));
        }
    }
};

} // namespace detail

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct Codec<std::unordered_map<K, V, H, E, A>> : detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};
template <class K, class V, class H, class E>
struct Codec<OrderedMap<K, V, H, E>> : detail::MapCodec<OrderedMap<K, V, H, E>> {};

// ----- records -----

template <class T>
    requires Describable<T>
struct Codec<T> {
    static void Write(const T& value, Writer& w) {
        w.BeginObject();
        DescriptionOf<T>().WriteMembers(&value, w);
        w.EndObject();
    }
    static void Read(const Node& node, T& target, Reader& r) {
        if (node.IsNull()) {
            if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
                target = T{};
                return;
            } else {
                r.Mismatch(node, "an object");
            }
        }
        if (!node.IsObject()) r.Mismatch(node, "an object");
        DescriptionOf<T>().ReadMembers(node, &target, r);
    }
};

// ----- objects held by pointer, with their actual types -----

namespace detail {

// The registration of the object's actual type for the declared T; an error at `at` when there is none.
template <class T>
const auto& EntryOf(const T& object, const JsonCursor& at) {
    const auto* entry = Subtypes<T>::FindByType(typeid(object));
    if (!entry)
        at.Fail(Platform::DemangledName(typeid(object)) + " is not registered as a JSON subtype of " +
                Platform::TypeName<T>());
    return *entry;
}

// Writes an object by its actual type: a registered subtype of the declared T as an object of the
// subtype's members, with its type name first when `named` and type names are on.
template <class T>
void WriteActual(const T& value, Writer& w, bool named) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(value) != typeid(T)) {
            const auto& entry = EntryOf(value, w);
            w.BeginObject();
            if (named && w.TypeNames()) {
                w.Key(TypeKey);
                w.String(entry.name);
            }
            entry.writeMembers(value, w);
            w.EndObject();
            return;
        }
    }
    if constexpr (HasCodec<T>)
        Codec<T>::Write(value, w);
    else
        w.Fail(Platform::TypeName<T>() + " has no JSON form");
}

// Reads onto an object by its actual type (populating keeps the object; only its members change).
template <class T>
void ReadActual(const Node& node, T& target, Reader& r) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(target) != typeid(T)) {
            const auto& entry = EntryOf(target, r);
            if (!node.IsObject()) r.Mismatch(node, "an object");
            entry.readMembers(node, target, r);
            return;
        }
    }
    if constexpr (HasCodec<T>)
        Codec<T>::Read(node, target, r);
    else
        r.Fail(Platform::TypeName<T>() + " has no JSON form");
}

template <class T, class P>
void ReadPointer(const Node& node, P& target, Reader& r) {
    if (node.IsNull()) {
        target.reset();
        return;
    }
    if constexpr (std::is_polymorphic_v<T>) {
        if (JsonCreationConverterBase* found = r.Settings().FindCreationConverter(typeid(T))) {
            if (!node.IsObject()) r.Mismatch(node, "an object");
            std::unique_ptr<T> made = static_cast<IJsonCreationConverter<T>*>(found)->Create(typeid(T), node);
            if (!made) r.Fail("the creation converter of " + Platform::TypeName<T>() + " made no object");
            ReadActual(node, *made, r);
            target = std::move(made);
            return;
        }
        if (node.IsObject() && r.TypeNames()) {
            if (std::optional<Node> name = node.Find(TypeKey)) {
                auto at = r.Enter(TypeKey);
                if (!name->IsString()) r.Mismatch(*name, "a type name");
                const auto* entry = Subtypes<T>::FindByName(name->String());
                if (!entry)
                    r.Fail("\"" + std::string(name->String()) + "\" is not a known subtype of " +
                           Platform::TypeName<T>());
                if (target) {
                    const T& held = *target;
                    if (typeid(held) == entry->type) {
                        entry->readMembers(node, *target, r);
                        return;
                    }
                }
                if (!entry->make)
                    r.Fail("\"" + entry->name + "\" is a " + Platform::TypeName<T>() + " that no text can make");
                std::unique_ptr<T> made = entry->make();
                entry->readMembers(node, *made, r);
                target = std::move(made);
                return;
            }
        }
    }
    if (target) {
        ReadActual(node, *target, r);
        return;
    }
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        r.Fail("the text names no type for a " + Platform::TypeName<T>() + ", which cannot be made as it is");
    } else {
        auto made = std::make_unique<T>();
        ReadActual(node, *made, r);
        target = std::move(made);
    }
}

template <class T, class P>
struct PointerCodec {
    static bool IsNull(const P& value) { return !value; }
    static void Write(const P& value, Writer& w) {
        if (!value) {
            w.Null();
            return;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            if (w.Settings().FindCreationConverter(typeid(T))) {
                Writer::NoTypeNames plain(w);
                WriteActual(*value, w, false);
                return;
            }
        }
        WriteActual(*value, w, true);
    }
    static void Read(const Node& node, P& target, Reader& r) { ReadPointer<T>(node, target, r); }
};

} // namespace detail

template <class T>
struct Codec<std::unique_ptr<T>> : detail::PointerCodec<T, std::unique_ptr<T>> {};
template <class T>
struct Codec<std::shared_ptr<T>> : detail::PointerCodec<T, std::shared_ptr<T>> {};

// ----- objects held elsewhere -----

// A plain pointer refers to an object that someone else owns and keeps (a long-lived model that a server
// reply fills in place). It is written as that object, by its actual type and without a type name; it is
// read onto that object in place, by its actual type, so a subtype must be registered for the declared T
// (an in-place subtype, JsonSubtypes.h). A null in the text leaves the object as it is. A null pointer is
// written as null; reading onto one is an error.
template <class T>
    requires std::is_class_v<T>
struct Codec<T*> {
    static bool IsNull(T* const& value) { return !value; }
    static void Write(T* const& value, Writer& w) {
        if (!value) {
            w.Null();
            return;
        }
        detail::WriteActual<T>(*value, w, false);
    }
    static void Read(const Node& node, T*& target, Reader& r) {
        if (node.IsNull()) return;
        if (!target) r.Fail("there is no " + Platform::TypeName<T>() + " to read onto");
        detail::ReadActual<T>(node, *target, r);
    }
};

} // namespace Tamsel::Json
