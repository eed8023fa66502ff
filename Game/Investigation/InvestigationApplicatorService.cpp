#include "Game/Investigation/InvestigationApplicatorService.h"

#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Investigation {

InvestigationApplicatorService::InvestigationApplicatorService(Platform::DI::DiContainer& container)
    : InvestigationApplicatorService(container.Resolve<Tamsel::Statistics::IStatisticsSystem>()) {}

void InvestigationApplicatorService::ApplyInvestigationBonus(
    const Brovan::Investigation::InvestigationController& investigation) {
    const auto& row = investigation.Model().StaticModel();
    statistics.AddFloat(
        Brovan::Bonuses::BonusesSystem::GetBonusName(row.statisticId, Brovan::Bonuses::eBonusesType::GLOBAL, ""),
        row.statisticValue);
}

} // namespace Tamsel::Brovan::Game::Investigation
