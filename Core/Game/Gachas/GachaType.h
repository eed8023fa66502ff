#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Core::Gachas {

// What kind of thing a prize grants.
enum class GachaType { NONE, RESOURCES, ITEMS, CHARACTERS, SKINS };

// The member named by the text, exactly; NONE for any other text.
GachaType ParseGachaType(std::string_view text);
// The member's name.
std::string GachaTypeName(GachaType type);

} // namespace Tamsel::Core::Gachas
