/*
 * Decides whether a zone's state permits another level, testing the cheap general cases first and
 * the improvement tier last.
 */
#include "Game/Zones/BrovanZoneCanLevelUpService.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Secondary/IImprovementTierProgress.h"

namespace Tamsel::Brovan::Game::Zones {

bool BrovanZoneCanLevelUpService::ZoneMeetRequirementsToLevelUp(const Brovan::Zones::BrovanZoneController& zone) const {
    if (zone.IsAtMaxLevel()) return false;
    if (!zone.IsBuilt()) return true;
    const auto* improvements = dynamic_cast<const Brovan::Zones::IBrovanImprovementZone*>(&zone);
    if (!improvements) return true;
    const Brovan::Zones::IImprovementTierProgress& tier = improvements->GetImprovementSubController();
    // The comparison is exact, so a tier at 0.99 still blocks the level, as does a full tier with
    // its prize unclaimed.
    return tier.CurrentTierProgress() == 1.0f && !tier.OwesPrize();
}

} // namespace Tamsel::Brovan::Game::Zones
