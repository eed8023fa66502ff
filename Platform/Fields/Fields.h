#pragma once

// How a record tells the strict readers (settings files, scene data) its fields. A record lists each field
// once, with its key in the file and the rules its value must meet:
//
//     #include "Platform/Fields/Fields.h"
//
//     struct SpawnSettings {
//         float interval = 2.5f;          // the default, kept when the file leaves the key out
//         int maxCount = 10;
//         std::string prefab;
//         std::vector<float> weights;
//
//         static void DescribeFields(Platform::Fields::Fields<SpawnSettings>& f) {
//             f("interval", &SpawnSettings::interval).Positive();
//             f("maxCount", &SpawnSettings::maxCount).Min(0);
//             f("prefab", &SpawnSettings::prefab).Required().NotEmpty();
//             f("weights", &SpawnSettings::weights);
//             f.Check([](const SpawnSettings& s) -> std::optional<std::string> {
//                 if (s.weights.size() > 8) return "at most 8 weights";
//                 return std::nullopt;
//             });
//         }
//     };
//
// Reading is strict: a key the record does not list, a value of the wrong form (Codec.h), a value outside its
// rules, a missing required field and a broken check each fail the read with a message naming the place.
// A derived record lists its base's fields by calling the base's DescribeFields, which is then written as a
// template over the record type (template <class C> static void DescribeFields(Fields<C>& f)), so that a
// derived record without fields of its own needs no DescribeFields at all.

#include "Platform/Common/TypeName.h"
#include "Platform/Fields/Codec.h"
#include "Platform/Fields/FieldRules.h"
#include "Platform/Fields/FieldSet.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Fields {

// The rules of the field just listed.
class FieldOptions {
public:
    explicit FieldOptions(FieldRules& rules) : rules(&rules) {}

    FieldOptions& Min(double value) {
        rules->min = value;
        rules->minExclusive = false;
        return *this;
    }
    FieldOptions& Max(double value) {
        rules->max = value;
        return *this;
    }
    FieldOptions& Range(double min, double max) { return Min(min).Max(max); }
    // Above zero.
    FieldOptions& Positive() {
        rules->min = 0.0;
        rules->minExclusive = true;
        return *this;
    }
    // A text or a list with something in it.
    FieldOptions& NotEmpty() {
        rules->notEmpty = true;
        return *this;
    }
    // The file must write it.
    FieldOptions& Required() {
        rules->required = true;
        return *this;
    }
    // References of this field (over every record of the file) must not form a cycle.
    FieldOptions& Acyclic() {
        rules->acyclic = true;
        return *this;
    }

private:
    FieldRules* rules;
};

namespace detail {

template <class F>
bool CheckRules(const F& value, const FieldRules& rules, ReadContext& context) {
    if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
        const auto number = static_cast<double>(value);
        if (rules.min && (rules.minExclusive ? number <= *rules.min : number < *rules.min))
            return context.Fail((rules.minExclusive ? "must be above " : "must be at least ") + NumberText(*rules.min) +
                                ", got " + NumberText(value));
        if (rules.max && number > *rules.max)
            return context.Fail("must be at most " + NumberText(*rules.max) + ", got " + NumberText(value));
    } else if constexpr (requires { value.empty(); }) {
        if (rules.notEmpty && value.empty()) return context.Fail("must not be empty");
    }
    return true;
}

} // namespace detail

template <class C>
class Fields {
public:
    // A field of the record or of one of its bases.
    template <class F, class B>
    requires std::is_base_of_v<B, C> FieldOptions operator()(std::string_view key, F B::*member) {
        static_assert(HasCodec<F>, "this field's type has no form in data files (see Codec.h)");
        FieldSet::Field field;
        field.key = std::string(key);
        field.read = [member](void* record, Value value, ReadContext& context) {
            F& target = static_cast<C*>(record)->*member;
            if (!Codec<F>::Read(value, target, context)) return false;
            return detail::CheckRules(target, context.rules(), context);
        };
        field.text = [member](const void* record) { return FieldText(static_cast<const C*>(record)->*member); };
        set.fields.push_back(std::move(field));
        return FieldOptions(set.fields.back().rules);
    }

    // A rule over the whole record, checked once its fields are read: a message when it is broken.
    void Check(std::function<std::optional<std::string>(const C&)> check) {
        set.checks.push_back(
            [check = std::move(check)](const void* record) { return check(*static_cast<const C*>(record)); });
    }

private:
    template <class T>
    friend const FieldSet& DescriptionOf();
    Fields() { set.typeName = TypeName<C>(); }
    FieldSet set;
};

// The fields of a type that cannot list them itself (the engine's components, below this layer), given by a
// specialisation with `static void DescribeFields(Fields<C>& f)` beside the code that registers the type.
template <class C>
struct ExternalFields;

template <class C>
concept ExternallyDescribed = requires(Fields<C>& f) {
    ExternalFields<C>::DescribeFields(f);
};

// The fields of C; a record without DescribeFields has none (every key is refused).
template <class C>
const FieldSet& DescriptionOf() {
    static const FieldSet description = [] {
        Fields<C> f;
        if constexpr (Describable<C>)
            C::DescribeFields(f);
        else if constexpr (ExternallyDescribed<C>)
            ExternalFields<C>::DescribeFields(f);
        return std::move(f.set);
    }();
    return description;
}

// Reads a JSON object onto `record` (see FieldSet::Read).
template <class C>
bool ReadRecord(C& record, Value value, ReadContext& context) {
    return DescriptionOf<C>().Read(&record, value, context);
}

} // namespace Platform::Fields
