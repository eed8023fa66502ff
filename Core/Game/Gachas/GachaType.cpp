/*
 * Converts GachaType members to and from their text through one table, searched from the top in
 * both directions.
 */
#include "Core/Game/Gachas/GachaType.h"

#include <array>
#include <utility>

namespace Tamsel::Core::Gachas {

namespace {

// Both conversions read this table, so a new member needs a row here and a larger array size;
// without one its name comes out as "NONE" and its text reads as NONE.
constexpr std::array<std::pair<GachaType, std::string_view>, 5> Names{{{GachaType::NONE, "NONE"},
                                                                       {GachaType::RESOURCES, "RESOURCES"},
                                                                       {GachaType::ITEMS, "ITEMS"},
                                                                       {GachaType::CHARACTERS, "CHARACTERS"},
                                                                       {GachaType::SKINS, "SKINS"}}};

} // namespace

GachaType ParseGachaType(std::string_view text) {
    for (const auto& [type, name] : Names)
        if (name == text) return type;
    return GachaType::NONE;
}

std::string GachaTypeName(GachaType type) {
    for (const auto& [member, name] : Names)
        if (member == type) return std::string(name);
    return "NONE";
}

} // namespace Tamsel::Core::Gachas
