#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Tamsel::Brovan::LawyerAttributes {

// Shared by attributes, lawyers, drafts and spins. There is no member 0: a lawyer without attributes has rarity 0.
enum class eRarity : std::int32_t { COMMON = 1, RARE = 2, EPIC = 3, TOKENS = 4 };

inline constexpr std::array<eRarity, 4> AllRarities{eRarity::COMMON, eRarity::RARE, eRarity::EPIC, eRarity::TOKENS};

// The member's name ("COMMON"); a value that names no member prints as its number ("0").
std::string ToString(eRarity rarity);

} // namespace Tamsel::Brovan::LawyerAttributes
