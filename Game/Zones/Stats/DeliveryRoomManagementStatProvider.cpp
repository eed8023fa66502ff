/*
 * Condenses a delivery room's built booths into three coloured and captioned management figures.
 * Salaries and the number of workers come from a shared summing helper, while the mean speed is
 * worked out here over all built booths, staffed or not.
 */
#include "Game/Zones/Stats/DeliveryRoomManagementStatProvider.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;
using Platform::Localization::Localization;

void DeliveryRoomManagementStatProvider::Inject(Platform::DI::DiContainer& container) {
    ZoneStatProvider::Inject(container);
    bonuses = container.TryResolve<Bonuses::BrovanBonusesService>();
}

std::vector<StatModel> DeliveryRoomManagementStatProvider::GetStats(Brovan::Zones::BrovanZoneController& room) {
    const std::vector<DeliveryBoothController*> booths = T::BuiltChildren<DeliveryBoothController>(room);
    // The callback contributes 0 for each booth; only the salaries and the staffed count are read
    // from the result.
    const auto staffed = T::SumStaffed(booths, Hour(), [](const DeliveryBoothController&) { return 0.0f; });
    float speed = 0.0f;
    // Without the bonuses service each booth counts as 1. With multipliers of 1.0 and 1.5 the sum
    // is 2.5 and the mean 1.25.
    for (const DeliveryBoothController* booth : booths)
        speed += bonuses ? bonuses->GetTotalDeliverySpeedMultiplier(booth->Model().id) : 1.0f;
    // A room without built booths has no mean: it reads 0.
    const float meanSpeed = booths.empty() ? 0.0f : speed / static_cast<float>(booths.size());
    // The minus sign is added by hand, so the salaries are expected as a positive sum.
    return {
        {std::string(C::COST_ICON), Negative("-" + T::N0(staffed.salaries)),
         Localization::GetText(C::UI_COSTS, C::UI_SHEET)},
        {std::string(C::WORKERS_ICON), Neutral(T::N0(staffed.staffed)),
         Localization::GetText(C::UI_EMPLOYEES, C::UI_SHEET)},
        {std::string(C::SPEED_ICON), Neutral(T::Percent(meanSpeed)), Localization::GetText(C::UI_SPEED, C::UI_SHEET)},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
