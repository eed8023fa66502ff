/*
 * Builds the three titled rows of a reception's management list: costs, employees and clients per
 * hour. The base class calls GetStats only when its zone really is a ReceptionController, and
 * supplies the hour length and the colour tags. One pass over the built booths feeds all three
 * rows, so they agree with each other.
 */
#include "Game/Zones/Stats/ReceptionManagementStatProvider.h"

#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;
using Platform::Localization::Localization;

std::vector<StatModel> ReceptionManagementStatProvider::GetStats(ReceptionController& room) {
    // A staffed booth adds hour / job duration: two booths with 30-second jobs in a 60-second hour
    // give 4.
    const auto booths = T::SumStaffed(T::BuiltChildren<ReceptionBoothController>(room), Hour(),
                                      [](const ReceptionBoothController& booth) { return booth.GetJobDuration(); });
    // The braces follow the StatModel constructor, icon, value, title, and not the order of its
    // fields.
    return {
        {std::string(C::COST_ICON), Negative("-" + T::N0(booths.salaries)),
         Localization::GetText(C::UI_COSTS, C::UI_SHEET)},
        {std::string(C::RECEPTION_WORKERS_ICON), Neutral(T::N0(booths.staffed)),
         Localization::GetText(C::UI_EMPLOYEES, C::UI_SHEET)},
        {std::string(C::RECEPTION_HOURLY_PROCESSED_CLIENTS_ICON), Neutral(T::Opt2(booths.perHour)),
         Localization::GetText(C::UI_CLIENTS_PER_HOUR, C::UI_SHEET)},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
