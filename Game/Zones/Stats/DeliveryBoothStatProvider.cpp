/*
 * Builds the menu figures of one delivery booth, with capacity first, then cost and speed. The
 * optional salary also serves as the test for a worker: without it the list ends after the
 * capacity.
 */
#include "Game/Zones/Stats/DeliveryBoothStatProvider.h"

#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;

std::vector<StatModel> DeliveryBoothStatProvider::GetStats(DeliveryBoothController& room) {
    // A booth without storage shows 0, so this entry is present in every case.
    std::vector<StatModel> stats{
        {std::string(C::TOTAL_STORAGE_ICON), T::N0(room.HasStorage() ? room.Storage().Capacity() : 0)}};
    const auto salary = T::EmployeeSalary(room);
    if (!salary) return stats;
    stats.emplace_back(std::string(C::COST_ICON), "-" + T::PerHour(T::N0(*salary)));
    // A salary implies an employee, hence no null test here; the view can still be absent, and the
    // speed then reads 0.
    const Tamsel::People::IPeopleView* view = room.AssociatedEmployee()->BaseView();
    stats.emplace_back(std::string(C::SPEED_ICON), T::Opt2(view ? view->Speed() : 0.0f));
    return stats;
}

} // namespace Tamsel::Brovan::Game::Zones
