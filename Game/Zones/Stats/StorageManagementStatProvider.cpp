/*
 * Builds the three titled rows of a storage room's management list: costs, employees and documents
 * per hour. The figures come from the room's built generators, and the colour tags and hour length
 * from the base class. A generator without an employee adds to none of the three rows.
 */
#include "Game/Zones/Stats/StorageManagementStatProvider.h"

#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;
using Platform::Localization::Localization;

std::vector<StatModel> StorageManagementStatProvider::GetStats(StorageRoomController& room) {
    // The duration is read with the same argument as in the zone menu, so both lists show the same
    // rate.
    const auto generators =
        T::SumStaffed(T::BuiltChildren<GeneratorZoneController>(room), Hour(),
                      [](const GeneratorZoneController& generator) { return generator.GetGenerationDuration(false); });
    // The minus is text put before the sum, so the costs themselves are added up as positive
    // salaries.
    return {
        {std::string(C::COST_ICON), Negative("-" + T::N0(generators.salaries)),
         Localization::GetText(C::UI_COSTS, C::UI_SHEET)},
        {std::string(C::WORKERS_ICON), Neutral(T::N0(generators.staffed)),
         Localization::GetText(C::UI_EMPLOYEES, C::UI_SHEET)},
        {std::string(C::DOCUMENTS_PER_HOUR_ICON), Neutral(T::Opt2(generators.perHour)),
         Localization::GetText(C::UI_DOCUMENTS_PER_HOUR, C::UI_SHEET)},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
