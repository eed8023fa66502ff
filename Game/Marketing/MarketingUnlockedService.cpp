/*
 * Two questions about a marketing row, whether its campaign may start and whether its type may
 * weigh in the draw, go through one check that differs only in the investigation id read from the
 * row.
 */
#include "Game/Marketing/MarketingUnlockedService.h"

#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Marketing {

MarketingUnlockedService::MarketingUnlockedService(Platform::DI::DiContainer& container)
    : MarketingUnlockedService(container.Resolve<Investigation::IInvestigationSystem>()) {}

bool MarketingUnlockedService::IsUnlocked(const std::string& investigationId) const {
    // The empty id is settled first, so the investigation system is asked only about ids a row
    // really names.
    return investigationId.empty() || investigations.IsInvestigationUnlocked(investigationId);
}

bool MarketingUnlockedService::IsMarketingCampaignUnlocked(const MarketingStaticModel& row) const {
    return IsUnlocked(row.campaignUnlockInvestigation);
}

bool MarketingUnlockedService::IsProcedureUnlocked(const MarketingStaticModel& row) const {
    return IsUnlocked(row.weightUnlockInvestigation);
}

} // namespace Tamsel::Brovan::Game::Marketing
