#pragma once

// How a record tells the JSON system its members. C++ has no reflection, so every type that is written or
// read as a JSON object (a server reply, a game-data row, a save record) lists its members once, in a static
// Describe function, with the JSON key of each and the member's rules:
//
//     #include "Core/Game/Json/JsonMembers.h"
//
//     struct ZoneSave {
//         std::string id;
//         int level = 1;
//         std::optional<std::string> label;                       // may be null
//         glm::vec3 position{0.0f};
//         std::chrono::sys_seconds builtAt{};                     // whole Unix seconds
//         Platform::Reactive::Reactive<int> coins;                // its plain value
//         std::vector<int> slots;
//         Json::OrderedMap<std::string, SlotSave> slotsById;     // keeps the text's order
//         std::unique_ptr<BonusSave> bonus;                       // may hold a registered subtype
//
//         static void Describe(Json::Members<ZoneSave>& m) {
//             m("id", &ZoneSave::id);
//             m("level", &ZoneSave::level);
//             m("label", &ZoneSave::label, Json::IgnoreNull);    // a null in the text keeps the label
//             m("position", &ZoneSave::position);
//             m("built_at", &ZoneSave::builtAt);                 // the key differs from the name
//             m("coins", &ZoneSave::coins);
//             m("slots", &ZoneSave::slots);
//             m("slotsById", &ZoneSave::slotsById, Json::Replace); // populating replaces the whole map
//             m("bonus", &ZoneSave::bonus);
//         }
//     };
//
// The rules (JsonRule.h): by default populating reuses the object a member holds (a nested record is filled
// in place and keeps its identity, a map gains or overwrites the entries the text names) and a null in the
// text is stored; Json::Replace reads a new value instead, Json::IgnoreNull keeps the member on a null,
// Json::OmitNull writes the member only while it is not null. Combine them with |. Members are written in the order
// listed and read in the order of the text; keys the record does not list are skipped. JsonCodec.h lists the form of
// every member type.
//
// Besides fields:
//     m.Base<InAppStaticModel>();          // the base record's members, first; a derived record must list
//                                          // this itself, nothing adds the base's members for it
//     m.Property("resources", &UserModel::GetResources, &UserModel::SetResources);
//                                          // written from the getter; read as a new value handed to the
//                                          // setter (which may merge it into what it holds)
//     m.Property("main_player", &Model::MainPlayer, &Model::MainPlayerRef);
//                                          // a second function returning T& is filled in place instead
//     m.Input("teacher_ids", &BrovanUserModel::SetTeacherIds);
//                                          // read only, never written (a lambda taking (C&, T) works too,
//                                          // with the type given: m.Input<std::string>("k", lambda))
//
// Getters and setters may be member functions or callables taking the object. A record is default
// constructible when it is read as a new value. A record held as a pointer to a polymorphic base may be of
// a registered subtype (JsonSubtypes.h).

#include "Core/Game/Json/JsonCodec.h"
#include "Core/Game/Json/JsonRule.h"
#include "Core/Game/Json/JsonSubtypes.h"
#include "Core/Game/Json/ReactiveIntConverter.h"
#include "Core/Game/Json/ReactiveTextConverter.h"
#include "Core/Game/Json/RuleArrayConverter.h"
#include "Core/Game/Json/TypeDescription.h"
#include "Core/Game/Json/UnixDateTimeConverter.h"
#include "Core/Game/Json/VectorConverter.h"
#include "Core/Game/Json/WrappedValueConverter.h"
#include "Platform/Common/TypeName.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tamsel::Json {

namespace detail {

// The value type an input setter takes: from a member function's parameter, or a callable's second one.
template <class F>
struct InputArg : InputArg<decltype(&F::operator())> {};
template <class R, class X, class P>
struct InputArg<R (X::*)(P)> {
    using type = P;
};
template <class R, class X, class P>
struct InputArg<R (X::*)(P) noexcept> {
    using type = P;
};
template <class R, class X, class O, class P>
struct InputArg<R (X::*)(O, P) const> {
    using type = P;
};
template <class R, class X, class O, class P>
struct InputArg<R (X::*)(O, P)> {
    using type = P;
};
template <class R, class O, class P>
struct InputArg<R (*)(O, P)> {
    using type = P;
};

template <class T, class S>
struct InputValue {
    using type = T;
};
template <class S>
struct InputValue<void, S> {
    using type = std::remove_cvref_t<typename InputArg<S>::type>;
};

template <class S, class C, class T>
concept AccessorOf = requires(S s, C& c) {
    { std::invoke(s, c) } -> std::same_as<T&>;
};

} // namespace detail

template <class C>
class Members {
public:
    // A field of the record (or of one of its bases).
    template <class F, class B>
    requires std::is_base_of_v<B, C> Members& operator()(std::string_view key, F B::*field, Rule rules = Rule::Reuse) {
        static_assert(HasCodec<F>, "this member's type has no JSON form (see JsonCodec.h); for a getter use Property");
        Member m{std::string(key), rules, {}, {}, {}};
        m.write = [field](const void* o, Writer& w) { Codec<F>::Write(Object(o).*field, w); };
        m.isNull = [field](const void* o) { return detail::IsNullValue(Object(o).*field); };
        m.read = [field, rules](void* o, const Node& n, Reader& r) { detail::ReadInto(Object(o).*field, n, r, rules); };
        members.push_back(std::move(m));
        return *this;
    }

    // A value reached through functions: written from `getter`; read either onto the T& that `second`
    // returns (by the rules), or as a new T handed to `second` as a setter.
    template <class G, class S>
    Members& Property(std::string_view key, G getter, S second, Rule rules = Rule::Reuse) {
        using T = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;
        static_assert(HasCodec<T>, "this property's type has no JSON form (see JsonCodec.h)");
        Member m{std::string(key), rules, {}, {}, {}};
        m.write = [getter](const void* o, Writer& w) { Codec<T>::Write(std::invoke(getter, Object(o)), w); };
        m.isNull = [getter](const void* o) { return detail::IsNullValue(std::invoke(getter, Object(o))); };
        if constexpr (detail::AccessorOf<S, C, T>) {
            m.read = [second, rules](void* o, const Node& n, Reader& r) {
                detail::ReadInto(std::invoke(second, Object(o)), n, r, rules);
            };
        } else {
            static_assert(std::is_invocable_v<S, C&, T&&>, "a property's second function sets a T or returns a T&");
            m.read = [second](void* o, const Node& n, Reader& r) { SetNew<T>(second, Object(o), n, r); };
        }
        members.push_back(std::move(m));
        return *this;
    }

    // A value that is only read, as a new T handed to the setter; never written.
    template <class T = void, class S>
    Members& Input(std::string_view key, S setter, Rule rules = Rule::Reuse) {
        using V = typename detail::InputValue<T, S>::type;
        static_assert(HasCodec<V>, "this input's type has no JSON form (see JsonCodec.h)");
        Member m{std::string(key), rules, {}, {}, {}};
        m.isNull = [](const void*) { return true; };
        m.read = [setter](void* o, const Node& n, Reader& r) { SetNew<V>(setter, Object(o), n, r); };
        members.push_back(std::move(m));
        return *this;
    }

    // The members of a base record, at this place in the list.
    template <class B>
    Members& Base() {
        static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>, "Base names a base class of the record");
        static_assert(Describable<B>, "the base must be a record with its own Describe function");
        for (const Member& inherited : DescriptionOf<B>().Entries()) {
            Member m{inherited.key, inherited.rules, {}, {}, {}};
            if (inherited.write) m.write = [f = inherited.write](const void* o, Writer& w) { f(Up<B>(o), w); };
            m.isNull = [f = inherited.isNull](const void* o) { return f(Up<B>(o)); };
            if (inherited.read) m.read = [f = inherited.read](void* o, const Node& n, Reader& r) { f(Up<B>(o), n, r); };
            members.push_back(std::move(m));
        }
        return *this;
    }

private:
    using Member = TypeDescription::Member;

    template <class T>
    friend const TypeDescription& DescriptionOf();
    Members() = default;

    static const C& Object(const void* o) { return *static_cast<const C*>(o); }
    static C& Object(void* o) { return *static_cast<C*>(o); }
    template <class B>
    static const void* Up(const void* o) {
        return static_cast<const B*>(static_cast<const C*>(o));
    }
    template <class B>
    static void* Up(void* o) {
        return static_cast<B*>(static_cast<C*>(o));
    }
    template <class T, class S>
    static void SetNew(const S& setter, C& object, const Node& n, Reader& r) {
        T fresh{};
        Codec<T>::Read(n, fresh, r);
        std::invoke(setter, object, std::move(fresh));
    }

    std::vector<Member> members;
};

template <class C>
const TypeDescription& DescriptionOf() {
    static_assert(Describable<C>, "a record lists its members in static void Describe(Json::Members<C>&)");
    static const TypeDescription description = [] {
        Members<C> m;
        C::Describe(m);
        return TypeDescription(Platform::TypeName<C>(), std::move(m.members));
    }();
    return description;
}

} // namespace Tamsel::Json
