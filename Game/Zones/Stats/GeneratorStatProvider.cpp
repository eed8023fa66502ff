/*
 * Builds a generator's menu figures from its live state: the generation duration becomes an hourly
 * rate, and a cost entry follows if there is a salary.
 */
#include "Game/Zones/Stats/GeneratorStatProvider.h"

#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;

std::vector<StatModel> GeneratorStatProvider::GetStats(GeneratorZoneController& room) {
    std::vector<StatModel> stats{{std::string(C::DOCUMENTS_PER_HOUR_ICON),
                                  T::PerHour(T::Opt2(T::PerHourRate(Hour(), room.GetGenerationDuration(false))))}};
    // The salary is optional, so a generator without an employee returns a list of one entry.
    if (const auto salary = T::EmployeeSalary(room))
        stats.emplace_back(std::string(C::COST_ICON), "-" + T::PerHour(T::N0(*salary)));
    return stats;
}

} // namespace Tamsel::Brovan::Game::Zones
