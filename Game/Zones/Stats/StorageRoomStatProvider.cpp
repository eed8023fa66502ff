/*
 * Builds the three untitled rows of a storage room's zone menu from one sum over its built
 * generators. Rate and cost pass through the localised per-hour format, while the employees are
 * shown as staffed over built.
 */
#include "Game/Zones/Stats/StorageRoomStatProvider.h"

#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Game/Zones/Storage/StorageRoomController.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;

std::vector<StatModel> StorageRoomStatProvider::GetStats(StorageRoomController& room) {
    // A generator with a 40-second duration in a 60-second hour adds 1.5; one with no employee
    // counts only in `all`.
    const auto generators =
        T::SumStaffed(T::BuiltChildren<GeneratorZoneController>(room), Hour(),
                      [](const GeneratorZoneController& generator) { return generator.GetGenerationDuration(false); });
    return {
        {std::string(C::DOCUMENTS_PER_HOUR_ICON), T::PerHour(T::Opt2(generators.perHour))},
        {std::string(C::WORKERS_ICON), T::N0(generators.staffed) + "/" + T::N0(generators.all)},
        // A float sum with two decimals here, where the other lists write whole numbers.
        {std::string(C::COST_ICON), "-" + T::PerHour(T::N2(static_cast<float>(generators.salaries)))},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
