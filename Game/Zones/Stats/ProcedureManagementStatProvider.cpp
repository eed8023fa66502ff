/*
 * Adds up the offices that work on one procedure type into revenue, cost and worker figures for
 * management. Instead of reading one room, it searches the whole zones system for matching offices
 * each time the figures are asked for. The zones system is optional, and without it the totals
 * stay at zero.
 */
#include "Game/Zones/Stats/ProcedureManagementStatProvider.h"

#include "Core/Game/Utils/IColorLibrary.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Stats/ZoneStatTexts.h"
#include "Game/Zones/Stats/ZoneStatsConstants.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <cmath>

namespace Tamsel::Brovan::Game::Zones {

using T = ZoneStatTexts;
using C = ZoneStatsConstants;
using Platform::Localization::Localization;

void ProcedureManagementStatProvider::Inject(Platform::DI::DiContainer& container) {
    zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    colorLibrary = container.TryResolve<Core::Game::Utils::IColorLibrary>();
}

// The search itself accepts every zone; the cast then picks out the offices, and only built ones
// with a lawyer and exactly this procedure type are kept. The pointers are not owned, and the list
// is made anew for each call.
std::vector<OfficeRoomController*> ProcedureManagementStatProvider::StaffedOffices(
    const Tamsel::Zones::IZonesSystem& zones, const std::string& procedureType) {
    std::vector<OfficeRoomController*> offices;
    for (Tamsel::Zones::ZoneController* zone : zones.Find([](const Tamsel::Zones::ZoneController&) { return true; }))
        if (auto* office = dynamic_cast<OfficeRoomController*>(zone))
            if (office->IsBuilt() && office->IsLawyerAvailable() && office->ProcedureType() == procedureType)
                offices.push_back(office);
    return offices;
}

std::vector<StatModel> ProcedureManagementStatProvider::GetZoneStats() {
    float revenue = 0.0f;
    std::int64_t salaries = 0;
    std::int64_t count = 0;
    if (zones)
        for (const OfficeRoomController* office : StaffedOffices(*zones, procedureType)) {
            // The office is counted before its lawyer is cast, so a lawyer of another class still
            // counts as a worker but adds no salary.
            ++count;
            revenue += office->GetReward();
            if (const auto* lawyer = dynamic_cast<const Lawyers::LawyerController*>(office->Lawyer()))
                salaries += static_cast<std::int64_t>(std::llround(lawyer->GetSalary()));
        }
    // All three entries are returned even when no office matches, with totals of zero.
    return {
        {std::string(C::OFFICE_PRIZE_ICON),
         C::GetManagementColorFormat(colorLibrary, C::POSITIVE_COLOR_KEY_ID, "+" + T::Default(revenue)),
         Localization::GetText(C::UI_REVENUE, C::UI_SHEET)},
        {std::string(C::COST_ICON),
         C::GetManagementColorFormat(colorLibrary, C::NEGATIVE_COLOR_KEY_ID,
                                     "-" + T::Default(static_cast<double>(salaries))),
         Localization::GetText(C::UI_COSTS, C::UI_SHEET)},
        {std::string(C::WORKERS_ICON), C::GetManagementColorFormat(colorLibrary, C::NEUTRAL_COLOR_KEY_ID, T::N0(count)),
         Localization::GetText(C::UI_EMPLOYEES, C::UI_SHEET)},
    };
}

} // namespace Tamsel::Brovan::Game::Zones
