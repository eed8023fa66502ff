/*
 * Applies one improvement: its factor is added to a bonus, then three particular stats trigger a
 * follow-up on a zone. The bonus comes first so that the follow-up runs with the new value already
 * added. The bonuses and zones systems are looked up on each call, and the step that needs an
 * absent one is skipped.
 */
#include "Game/Improvements/BrovanImprovementApplicatorService.h"

#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Improvements {

using Brovan::Improvements::eImprovementType;
using Brovan::Zones::BrovanZoneController;

namespace {

// Null has three causes: no zones system is bound, no zone has the id, or the zone is of another
// type. Callers must test for it.
BrovanZoneController* FindGameZone(Platform::DI::DiContainer& container, const std::string& id) {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    return zones ? dynamic_cast<BrovanZoneController*>(zones->Find(id)) : nullptr;
}

} // namespace

void BrovanImprovementApplicatorService::ApplyImprovement(const Brovan::Improvements::ImprovementModel& improvement,
                                                          const std::string& localId) {
    // Every type other than LOCAL is treated as GLOBAL below.
    const bool local = improvement.Type() == eImprovementType::LOCAL;
    if (auto* bonuses = container.TryResolve<Brovan::Bonuses::BonusesSystem>())
        bonuses->AddToBonus(
            Brovan::Bonuses::BonusesSystem::GetBonusName(
                improvement.StatToImprove(),
                local ? Brovan::Bonuses::eBonusesType::LOCAL : Brovan::Bonuses::eBonusesType::GLOBAL, localId),
            improvement.StatImproveFactor());
    const std::string& stat = improvement.StatToImprove();
    if (stat == UPGRADE_QUEUE_LAWYER_OFFICE) {
        // A zone that isn't found is passed over silently here, while BuildZone logs it.
        if (BrovanZoneController* zone = FindGameZone(container, localId)) zone->UpdateChairs();
    } else if (stat == BUILD_ZONE) {
        // The zone to build comes from the improvement's own extraData, not from localId.
        BuildZone(improvement.StaticModel().extraData);
    } else if (stat == STORAGE_CAPACITY) {
        if (BrovanZoneController* zone = FindGameZone(container, localId)) zone->RefreshZoneLogic();
    }
}

void BrovanImprovementApplicatorService::BuildZone(const std::string& zoneId) {
    BrovanZoneController* zone = FindGameZone(container, zoneId);
    if (!zone) {
        Platform::Engine::Log::Error("#Improvement# Improvement BUILD_ZONE zoneToBuild with id " + zoneId +
                                     " not found");
        return;
    }
    // HasBuild must be tested first: the short circuit keeps Build() from being called on a zone
    // without one. A build already in progress also stops the level-up, so it isn't started twice.
    if (!zone->HasBuild() || !zone->CanLevelUp() || zone->Build().IsBuilding()) {
        Platform::Engine::Log::Error("#Improvement# Improvement BUILD_ZONE zone " + zoneId + " cant level up");
        return;
    }
    zone->Build().LevelUp();
}

} // namespace Tamsel::Brovan::Game::Improvements
