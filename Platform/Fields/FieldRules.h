#pragma once

#include <optional>

namespace Platform::Fields {

// What a field's value must satisfy beyond its type (see FieldOptions).
struct FieldRules {
    std::optional<double> min;
    bool minExclusive = false;
    std::optional<double> max;
    bool notEmpty = false;
    bool required = false;
    // References of this field must not form a cycle (a step's dependencies).
    bool acyclic = false;
};

} // namespace Platform::Fields
