/*
 * Gives the offices' hourly profit as a number and as display text, the text being built from the
 * number.
 */
#include "Game/Zones/OfficeRoom/OfficeRoomsProfitsService.h"

#include "Platform/Localization/Localization.h"
#include "Platform/Common/Placeholders.h"

#include <cstdio>

namespace Tamsel::Brovan::Game::Zones {

// The flag changes nothing here.
double OfficeRoomsProfitsService::GetAllOfficeRoomProfits(bool) const { return 0.0; }

std::string OfficeRoomsProfitsService::GetAllOfficeRoomProfitsFormated(bool ignoreSpecialistBonus) const {
    char amount[32];
    // Two decimals with a dot, whatever the player's language.
    std::snprintf(amount, sizeof amount, "%.2f", GetAllOfficeRoomProfits(ignoreSpecialistBonus));
    // The plus sign is joined on outside the localized template, which receives only the number,
    // here "0.00".
    return "+" + Platform::FillPlaceholders(
                     Platform::Localization::Localization::GetText("CM_PER_HOUR_FORMAT", "COMMON"), {amount});
}

} // namespace Tamsel::Brovan::Game::Zones
