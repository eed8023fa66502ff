#pragma once

#include <string_view>

namespace Tamsel::Brovan::Cases {

// The kind of a case; the game has special (seasonal) cases only.
enum class eTYPE { SPECIAL = 0, BAD_TYPE = 1 };

// The member's name, as the texts and sprites are keyed.
std::string_view ToString(eTYPE type);
// A member named in any mix of letter cases; any other text is BAD_TYPE.
eTYPE ParseCaseType(std::string_view text);

} // namespace Tamsel::Brovan::Cases
