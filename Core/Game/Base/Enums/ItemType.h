#pragma once

#include "Core/Lang/EnumBaseType.h"

#include <array>
#include <span>

namespace Tamsel::Core::Base {

// The kinds of items. CHEST is an item type of its own (not the item category of that name), so that a row
// naming "CHEST" parses to an ItemType like every other member.
class ItemType final : public Lang::EnumBaseType {
public:
    static const ItemType NONE;
    static const ItemType ITEM;
    static const ItemType CRAFTING;
    static const ItemType PETFRAGMENT;
    static const ItemType SLOTITEM;
    static const ItemType CHEST;

    static std::span<const Lang::EnumField> Fields();
    const EnumBaseType& GetDefaultValue() const override { return NONE; }

private:
    using EnumBaseType::EnumBaseType;
};

inline const ItemType ItemType::NONE{"NONE"};
inline const ItemType ItemType::ITEM{"ITEM"};
inline const ItemType ItemType::CRAFTING{"CRAFTING"};
inline const ItemType ItemType::PETFRAGMENT{"PETFRAGMENT"};
inline const ItemType ItemType::SLOTITEM{"SLOTITEM"};
inline const ItemType ItemType::CHEST{"CHEST"};

inline std::span<const Lang::EnumField> ItemType::Fields() {
    static const std::array<Lang::EnumField, 6> fields{{
        {"NONE", &NONE},
        {"ITEM", &ITEM},
        {"CRAFTING", &CRAFTING},
        {"PETFRAGMENT", &PETFRAGMENT},
        {"SLOTITEM", &SLOTITEM},
        {"CHEST", &CHEST},
    }};
    return fields;
}

} // namespace Tamsel::Core::Base
