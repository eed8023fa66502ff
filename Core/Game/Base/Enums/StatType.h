/*
 * Defines the stat names as static member objects, with a table for finding them by name and NONE
 * as the fallback.
 */
#pragma once

#include "Core/Lang/EnumBaseType.h"

#include <array>
#include <span>

namespace Tamsel::Core::Base {

// The stats a modifier can target.
class StatType final : public Lang::EnumBaseType {
public:
    static const StatType NONE;
    static const StatType HP;
    static const StatType MAX_HP;

    static std::span<const Lang::EnumField> Fields();
    const EnumBaseType& GetDefaultValue() const override { return NONE; }

private:
    using EnumBaseType::EnumBaseType;
};

inline const StatType StatType::NONE{"NONE"};
inline const StatType StatType::HP{"HP"};
inline const StatType StatType::MAX_HP{"MAX_HP"};

inline std::span<const Lang::EnumField> StatType::Fields() {
    // The span returned refers to this array, so it must be static; its size has to grow with each
    // member added.
    static const std::array<Lang::EnumField, 3> fields{{{"NONE", &NONE}, {"HP", &HP}, {"MAX_HP", &MAX_HP}}};
    return fields;
}

} // namespace Tamsel::Core::Base
