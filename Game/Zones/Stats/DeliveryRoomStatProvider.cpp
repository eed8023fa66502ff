/*
 * Turns a delivery room's built booths into three menu figures. The shared helper supplies the
 * worker count, booth count and salaries, and the capacity is added up here because it depends on
 * staffing as well as storage.
 */
#include "Game/Zones/Stats/DeliveryRoomStatProvider.h"

#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;

std::vector<StatModel> DeliveryRoomStatProvider::GetStats(Brovan::Zones::BrovanZoneController& room) {
    const std::vector<DeliveryBoothController*> booths = T::BuiltChildren<DeliveryBoothController>(room);
    const auto staffed = T::SumStaffed(booths, Hour(), [](const DeliveryBoothController&) { return 0.0f; });
    std::int64_t capacity = 0;
    // A booth lacking a worker or storage adds nothing: with capacities of 20, 20 and 30 and
    // nobody at the last, the total is 40.
    for (const DeliveryBoothController* booth : booths)
        if (booth->AssociatedEmployee() && booth->HasStorage()) capacity += booth->Storage().Capacity();
    return {
        {std::string(C::TOTAL_STORAGE_ICON), T::N0(capacity)},
        {std::string(C::WORKERS_ICON), T::N0(staffed.staffed) + "/" + T::N0(staffed.all)},
        {std::string(C::COST_ICON), "-" + T::PerHour(T::N0(staffed.salaries))},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
