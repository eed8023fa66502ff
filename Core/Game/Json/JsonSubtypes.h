#pragma once

// The closed registry of subtypes: for each declared base type, the subtypes that a value declared as that
// base may hold in JSON, each under a name. Writing a pointer whose object is of another type than the
// declared one writes the object's registered name as "$type"; reading accepts only names registered for
// the declared base, so outside input can choose among these types and no others. A name that is unknown,
// or registered only for another base, is a read error.
//
// Register a subtype in its own header, after the class, in the class's namespace:
//
//     BROVAN_JSON_SUBTYPE(BrovanSaleDynamicModel, "BrovanSaleDynamicModel", SaleDynamicModel);
//
// The last arguments are every declared type the subtype may be held as (a direct or indirect base each).
// The subtype must be a record (JsonMembers.h) with a default constructor. Registration happens when the
// program starts, in every program that includes the header; a name given twice for one base stops the
// program at start, as two types under one name would make stored JSON ambiguous.
//
// A long-lived object that no text ever makes (the player profile, the game models, which the container
// makes with their collaborators) is registered as an in-place subtype instead: a value declared as the base
// is then read onto such an object by its actual type and written with its members, but a text that names
// the type cannot make one.
//
//     BROVAN_JSON_IN_PLACE_SUBTYPE(BrovanUserModel, "BrovanUserModel", Core::User::UserModel);

#include "Core/Game/Json/JsonCodec.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Tamsel::Json {

template <class Base>
class Subtypes {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        // Null for an in-place subtype.
        std::unique_ptr<Base> (*make)();
        // The subtype's members, without the enclosing braces.
        void (*writeMembers)(const Base&, Writer&);
        void (*readMembers)(const Node&, Base&, Reader&);
    };

    static const Entry* FindByName(std::string_view name) {
        for (const Entry& e : Entries())
            if (e.name == name) return &e;
        return nullptr;
    }
    static const Entry* FindByType(std::type_index type) {
        for (const Entry& e : Entries())
            if (e.type == type) return &e;
        return nullptr;
    }

    template <class Derived>
    static void Add(std::string_view name) {
        static_assert(std::is_default_constructible_v<Derived>, "a JSON subtype must have a default constructor");
        AddEntry<Derived>(name, [] { return std::unique_ptr<Base>(std::make_unique<Derived>()); });
    }

    // A subtype that is only read onto in place and written, never made from a text.
    template <class Derived>
    static void AddInPlace(std::string_view name) {
        AddEntry<Derived>(name, nullptr);
    }

private:
    template <class Derived>
    static void AddEntry(std::string_view name, std::unique_ptr<Base> (*make)()) {
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>,
                      "a JSON subtype must derive from each base it is registered for");
        static_assert(Describable<Derived>, "a JSON subtype must be a record with a Describe function");
        const Entry* byName = FindByName(name);
        const Entry* byType = FindByType(typeid(Derived));
        if (byName && byName == byType && (byName->make == nullptr) == (make == nullptr)) return; // seen again
        if (byName || byType || name.empty()) {
            std::fprintf(stderr, "JSON subtype registry: \"%.*s\" for %s clashes with an earlier registration\n",
                         static_cast<int>(name.size()), name.data(), Platform::TypeName<Base>().c_str());
            std::abort();
        }
        Entries().push_back(Entry{
            std::string(name), typeid(Derived), make,
            [](const Base& b, Writer& w) { DescriptionOf<Derived>().WriteMembers(&static_cast<const Derived&>(b), w); },
            [](const Node& n, Base& b, Reader& r) {
                DescriptionOf<Derived>().ReadMembers(n, &static_cast<Derived&>(b), r);
            }});
    }

    static std::deque<Entry>& Entries() {
        static std::deque<Entry> entries; // a deque: entries handed out stay where they are
        return entries;
    }
};

template <class Derived, class... Bases>
bool RegisterSubtype(std::string_view name) {
    static_assert(sizeof...(Bases) > 0, "name at least one base");
    (Subtypes<Bases>::template Add<Derived>(name), ...);
    return true;
}

template <class Derived, class... Bases>
bool RegisterInPlaceSubtype(std::string_view name) {
    static_assert(sizeof...(Bases) > 0, "name at least one base");
    (Subtypes<Bases>::template AddInPlace<Derived>(name), ...);
    return true;
}

} // namespace Tamsel::Json

#define BROVAN_JSON_SUBTYPE(Derived, name, ...) \
    inline const bool brovanJsonSubtype_##Derived = ::Tamsel::Json::RegisterSubtype<Derived, __VA_ARGS__>(name)

#define BROVAN_JSON_IN_PLACE_SUBTYPE(Derived, name, ...) \
    inline const bool brovanJsonInPlaceSubtype_##Derived = \
        ::Tamsel::Json::RegisterInPlaceSubtype<Derived, __VA_ARGS__>(name)
