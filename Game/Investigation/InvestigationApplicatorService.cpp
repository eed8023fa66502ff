/*
 * Turns a finished investigation into a lasting bonus: its static row gives a statistic id and a
 * value, and the value is added to the global counter built from that id. A row without an id ends
 * in a warning instead.
 */
#include "Game/Investigation/InvestigationApplicatorService.h"

#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Investigation {

InvestigationApplicatorService::InvestigationApplicatorService(Platform::DI::DiContainer& container)
    : InvestigationApplicatorService(container.Resolve<Tamsel::Statistics::IStatisticsSystem>()) {}

void InvestigationApplicatorService::ApplyInvestigationBonus(
    const Brovan::Investigation::InvestigationController& investigation) {
    const auto& row = investigation.Model().StaticModel();
    // An empty id names no bonus: nothing is written (it would make a counter "GLOBAL_").
    if (row.statisticId.empty()) {
        Platform::Engine::Log::Warning("#INVESTIGATION# " + investigation.Id() +
                                       " raises no bonus: its stat id is empty");
        return;
    }
    // Adds instead of setting, so rows that share an id stack: from 0, two rows of 0.1 on
    // CUSTOMER_TIMEWAIT bring GLOBAL_CUSTOMER_TIMEWAIT to 0.2.
    statistics.AddFloat(
        Brovan::Bonuses::BonusesSystem::GetBonusName(row.statisticId, Brovan::Bonuses::eBonusesType::GLOBAL, ""),
        row.statisticValue);
}

} // namespace Tamsel::Brovan::Game::Investigation
