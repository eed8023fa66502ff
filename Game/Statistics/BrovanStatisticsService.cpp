/*
 * Turns gameplay happenings into named counters in the statistics system. A name is a constant or
 * is built from a pattern and an id or type, and the counter is then added to or set. Adding
 * serves running totals, setting serves a current state such as a zone's level or stars. Quest and
 * tutorial data refer to these names, so a changed pattern would count under a name they do not
 * know.
 */
#include "Game/Statistics/BrovanStatisticsService.h"

#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Statistics {

namespace {

// Puts the value in place of {0}: "{0}_HIRED" with "PARALEGAL" gives "PARALEGAL_HIRED".
// Placeholder text inside the value itself is left alone.
std::string Named(std::string_view pattern, std::string_view value) {
    return Platform::FillPlaceholders(pattern, {value});
}

} // namespace

BrovanStatisticsService::BrovanStatisticsService(Platform::DI::DiContainer& container)
    : BrovanStatisticsService(container.Resolve<Tamsel::Statistics::IStatisticsSystem>()) {}

void BrovanStatisticsService::OnZoneLevelUp(const Tamsel::Zones::ZoneModel& zone) {
    statistics.SetInt(zone.id, zone.level);
}

void BrovanStatisticsService::OnCaseCompleted(bool isSpecialCase, const std::string& caseTypeName) {
    if (isSpecialCase)
        statistics.AddInt(SPECIAL_CASES_WON, 1);
    else
        statistics.AddInt("WIN_" + caseTypeName, 1);
    statistics.AddInt(TOTAL_CASES_WON, 1);
}

void BrovanStatisticsService::OnEmployeeHired(const std::string& employeeType) {
    statistics.AddInt(Named("{0}_HIRED", employeeType), 1);
}

void BrovanStatisticsService::OnLawyerHired(const std::string& lawyerType) {
    // Lawyers and employees share this pattern, so only different type names keep their counters
    // apart.
    statistics.AddInt(Named("{0}_HIRED", lawyerType), 1);
}

void BrovanStatisticsService::OnMarketingCampaignCreated(const std::string& procedureType) {
    statistics.AddInt(Named("LAUNCH_MARKETING_{0}", procedureType), 1);
}

void BrovanStatisticsService::OnElementGenerated(const std::string& elementId, std::int32_t amount) {
    statistics.AddInt(Named("{0}_GENERATED", elementId), amount);
}

void BrovanStatisticsService::OnElementDelivered(const std::string& elementId, std::int32_t amount) {
    statistics.AddInt(Named("{0}_DELIVERED", elementId), amount);
}

void BrovanStatisticsService::OnProcedureFinished(const std::string& procedureType) {
    statistics.AddInt(Named("{0}_PROCEDURES_FINISHED", procedureType), 1);
    statistics.AddInt(TOTAL_PROCEDURES_FINISHED, 1);
}

void BrovanStatisticsService::OnStarsOnOfficeChange(const Tamsel::Zones::ZoneModel& zone, std::int32_t stars) {
    // The suffix keeps the stars apart from the zone's level, which is stored under the bare id.
    statistics.SetInt(Named("{0}_STARS", zone.id), stars);
}

std::int32_t BrovanStatisticsService::GetSpecialCasesWon() const { return statistics.GetInt(SPECIAL_CASES_WON); }

} // namespace Tamsel::Brovan::Game::Statistics
