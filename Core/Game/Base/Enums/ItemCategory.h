/*
 * Defines a fixed set of named members as static objects of one class, identified by address
 * rather than by an integer constant. The Fields table pairs each name with its member's address,
 * so that text can be turned into a member, and NONE is the value to fall back on.
 */
#pragma once

#include "Core/Lang/EnumBaseType.h"

#include <array>
#include <span>

namespace Tamsel::Core::Base {

// The categories of items and of inventory slots; ALL marks a slot that takes every item.
class ItemCategory final : public Lang::EnumBaseType {
public:
    static const ItemCategory NONE;
    static const ItemCategory WEAPON;
    static const ItemCategory SHIELD;
    static const ItemCategory HEAD;
    static const ItemCategory CHEST;
    static const ItemCategory FEET;
    static const ItemCategory ONE_HAND;
    static const ItemCategory EQUIPPABLE;
    static const ItemCategory CONSUMABLE;
    static const ItemCategory CRAFTING;
    static const ItemCategory FRAGMENTS;
    static const ItemCategory ALL;

    static std::span<const Lang::EnumField> Fields();
    // EnumTests expects an unknown or empty name to parse to this member.
    const EnumBaseType& GetDefaultValue() const override { return NONE; }

private:
    using EnumBaseType::EnumBaseType;
};

// Being inline, each member is one object for the whole program, which keeps comparison by address
// valid across source files.
inline const ItemCategory ItemCategory::NONE{"NONE"};
inline const ItemCategory ItemCategory::WEAPON{"WEAPON"};
inline const ItemCategory ItemCategory::SHIELD{"SHIELD"};
inline const ItemCategory ItemCategory::HEAD{"HEAD"};
inline const ItemCategory ItemCategory::CHEST{"CHEST"};
inline const ItemCategory ItemCategory::FEET{"FEET"};
inline const ItemCategory ItemCategory::ONE_HAND{"ONE_HAND"};
inline const ItemCategory ItemCategory::EQUIPPABLE{"EQUIPPABLE"};
inline const ItemCategory ItemCategory::CONSUMABLE{"CONSUMABLE"};
inline const ItemCategory ItemCategory::CRAFTING{"CRAFTING"};
inline const ItemCategory ItemCategory::FRAGMENTS{"FRAGMENTS"};
inline const ItemCategory ItemCategory::ALL{"ALL"};

inline std::span<const Lang::EnumField> ItemCategory::Fields() {
    // The size is written by hand, so a new member needs its declaration, its definition, a row
    // here and a larger count. Static storage keeps the returned span valid after the call.
    static const std::array<Lang::EnumField, 12> fields{{
        {"NONE", &NONE},
        {"WEAPON", &WEAPON},
        {"SHIELD", &SHIELD},
        {"HEAD", &HEAD},
        {"CHEST", &CHEST},
        {"FEET", &FEET},
        {"ONE_HAND", &ONE_HAND},
        {"EQUIPPABLE", &EQUIPPABLE},
        {"CONSUMABLE", &CONSUMABLE},
        {"CRAFTING", &CRAFTING},
        {"FRAGMENTS", &FRAGMENTS},
        {"ALL", &ALL},
    }};
    return fields;
}

} // namespace Tamsel::Core::Base
