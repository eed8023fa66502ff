#pragma once

namespace Tamsel::Brovan::Bonuses {

// GLOBAL bonuses apply to every room; LOCAL ones to the room whose zone id they carry.
enum class eBonusesType { GLOBAL = 0, LOCAL = 1 };

} // namespace Tamsel::Brovan::Bonuses
