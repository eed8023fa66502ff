/*
 * Builds an office's three menu figures from its live state, turning the procedure duration into
 * an hourly rate and putting a plus sign before the reward. The entries are fixed: none is left
 * out when the office has no lawyer.
 */
#include "Game/Zones/Stats/OfficeRoomStatProvider.h"

#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;

std::vector<StatModel> OfficeRoomStatProvider::GetStats(OfficeRoomController& room) {
    return {
        {std::string(C::OFFICE_HOURLY_PROCESSING_ICON),
         T::PerHour(T::Opt2(T::PerHourRate(Hour(), room.GetProcedureDuration(false))))},
        {std::string(C::OFFICE_QUEUE_ICON), T::N0(room.GetActiveChairsCount())},
        {std::string(C::OFFICE_PRIZE_ICON), "+" + T::Default(room.GetReward())},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
