/*
 * Gives rarities their printed names; the exchange call sends the same names in lower case, so a
 * spelling changed here changes that request too.
 */
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

namespace Tamsel::Brovan::LawyerAttributes {

std::string ToString(eRarity rarity) {
    switch (rarity) {
    case eRarity::COMMON: return "COMMON";
    case eRarity::RARE: return "RARE";
    case eRarity::EPIC: return "EPIC";
    case eRarity::TOKENS: return "TOKENS";
    }
    return std::to_string(static_cast<std::int32_t>(rarity));
}

} // namespace Tamsel::Brovan::LawyerAttributes
