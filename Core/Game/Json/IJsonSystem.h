#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/JsonResult.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Tamsel::Json {

// The one JSON configuration of the system. Server requests and replies, the game data, the player's
// server-side data and the save root are all written and read through it, so that every JSON text the
// system makes or accepts follows the same rules: records by their members (JsonMembers.h), a type name only
// where an object's actual type differs from the declared one and only from the closed registry
// (JsonSubtypes.h), dates as whole Unix seconds, vectors as small objects, reactive and wrapped values as
// their plain values, rule arrays as plain arrays (JsonCodec.h and the converters).
//
// How errors reach callers: no operation throws. Each returns a JsonStatus or JsonResult that converts to
// false on failure and carries a JsonError: what went wrong, where in the document, and whether the text was
// no JSON at all (JsonError::Kind::Syntax) or JSON that does not fit (Read) or a value with no JSON form
// (Write). Callers log it with their area tag or report it as their own rules say. What a failure leaves:
// - DeserializeObject, SerializeObject: nothing; no value, no text.
// - PopulateObject: the members read before the failing one keep their new values, in the order of the
//   text (a reply that does not fit halfway still updates what came before it). A text that is no JSON
//   changes nothing: it is parsed whole before anything is applied.
// - PopulateDictionary: the entries merged before the failing one stay merged.
// Exceptions raised by code a read runs (a setter, a reactive value's subscriber) are not JSON errors and
// pass through unchanged.
class IJsonSystem {
public:
    virtual ~IJsonSystem() = default;

    // A new T read from the text.
    template <class T>
    JsonResult<T> DeserializeObject(std::string_view text) const {
        static_assert(std::is_default_constructible_v<T>, "a type read as a new value needs a default constructor");
        T value{};
        JsonStatus status = Read(text, Root::Any, [&value](const Node& n, Reader& r) { Codec<T>::Read(n, value, r); });
        if (!status) return status.Error();
        return JsonResult<T>(std::move(value));
    }

    // A new object of the given type, which is Base itself or a subtype registered for Base.
    template <class Base>
    JsonResult<std::unique_ptr<Base>> DeserializeObject(std::type_index type, std::string_view text) const {
        std::unique_ptr<Base> made;
        if (type == std::type_index(typeid(Base))) {
            if constexpr (!std::is_abstract_v<Base> && std::is_default_constructible_v<Base>)
                made = std::make_unique<Base>();
        } else if constexpr (std::is_polymorphic_v<Base>) {
            if (const auto* entry = Subtypes<Base>::FindByType(type); entry && entry->make) made = entry->make();
        }
        if (!made)
            return JsonError{JsonError::Kind::Read,
                             "the type asked for is neither a " + Platform::TypeName<Base>() +
                                 " that can be made nor a subtype registered for it",
                             {}};
        JsonStatus status =
            Read(text, Root::Any, [&made](const Node& n, Reader& r) { detail::ReadActual(n, *made, r); });
        if (!status) return status.Error();
        return JsonResult<std::unique_ptr<Base>>(std::move(made));
    }

    // Reads the text onto an existing object, member by member, by the object's actual type; members the
    // text does not name keep their values. The text is an object (or an array, for a container).
    template <class T>
    JsonStatus PopulateObject(std::string_view text, T& target) const {
        return Read(text, Root::Container, [&target](const Node& n, Reader& r) { detail::ReadActual(n, target, r); });
    }

    // Merges a freshly read dictionary into a held one, entry by entry in `deserialized`'s order: a key that
    // `data` lacks gets the new value; under a key `data` holds, the held value is populated from the new
    // one written without its null members, so the held record stays the same object, keeps what the new
    // one has as null, and its reactive values are set (their subscribers hear it). A null new value leaves
    // the held one as it is. No key is ever removed.
    template <class Map>
    JsonStatus PopulateDictionary(Map& data, Map deserialized) const {
        using V = typename Map::mapped_type;
        for (auto& entry : deserialized) {
            const auto& key = entry.first;
            V& value = entry.second;
            auto held = data.find(key);
            if (held == data.end()) {
                data.insert_or_assign(key, std::move(value));
                continue;
            }
            if (detail::IsNullValue(value)) continue;
            JsonResult<std::string> text = Write([&value](Writer& w) { Codec<V>::Write(value, w); }, true);
            if (!text) return text.Error();
            V& target = held->second;
            JsonStatus status =
                Read(*text, Root::Any, [&target](const Node& n, Reader& r) { Codec<V>::Read(n, target, r); });
            if (!status) return status;
        }
        return {};
    }

    // The JSON text of the value, by its actual type when it is polymorphic (without a type name at the
    // root, where no declared type is known to differ from).
    template <class T>
    JsonResult<std::string> SerializeObject(const T& value) const {
        return Write([&value](Writer& w) { detail::WriteActual(value, w, false); }, false);
    }

protected:
    enum class Root { Any, Container };
    using ReadBody = std::function<void(const Node&, Reader&)>;
    using WriteBody = std::function<void(Writer&)>;

    // Parses the whole text, then runs the body on its root; turns every JSON failure into the status.
    virtual JsonStatus Read(std::string_view text, Root root, const ReadBody& body) const = 0;
    // Runs the body on a writer (leaving null members out when asked) and returns the text.
    virtual JsonResult<std::string> Write(const WriteBody& body, bool skipNulls) const = 0;
};

} // namespace Tamsel::Json
