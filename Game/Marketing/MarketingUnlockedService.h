/*
 * Ties marketing rows to investigations: each public question picks one id from the row and shares
 * the private check. No answer is kept, so a new unlock counts from the next call.
 */
#pragma once

#include "Game/Marketing/IMarketingUnlockedService.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
}

namespace Tamsel::Brovan::Game::Marketing {

// Unlocked when the row names no investigation or the one it names is unlocked.
class MarketingUnlockedService : public IMarketingUnlockedService {
public:
    explicit MarketingUnlockedService(const Investigation::IInvestigationSystem& investigations)
        : investigations(investigations) {}
    explicit MarketingUnlockedService(Platform::DI::DiContainer& container);

    bool IsMarketingCampaignUnlocked(const MarketingStaticModel& row) const override;
    bool IsProcedureUnlocked(const MarketingStaticModel& row) const override;

private:
    bool IsUnlocked(const std::string& investigationId) const;

    // Held by reference, so the investigation system has to outlive this service.
    const Investigation::IInvestigationSystem& investigations;
};

} // namespace Tamsel::Brovan::Game::Marketing
