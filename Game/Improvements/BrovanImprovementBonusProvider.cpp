/*
 * Works out the factor an improvement's price is multiplied by, from the office discount that the
 * bonuses service holds for the zone's type.
 */
#include "Game/Improvements/BrovanImprovementBonusProvider.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Improvements {

float BrovanImprovementBonusProvider::GetImprovementCostMultiplier(const std::string& localId) const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    const auto* bonuses = container.TryResolve<Bonuses::BrovanBonusesService>();
    const auto* zone = zones ? dynamic_cast<const Brovan::Zones::BrovanZoneController*>(zones->Find(localId)) : nullptr;
    // A missing registry, bonuses service or zone means full price; a null from Find passes
    // through the cast as null.
    if (!zone || !bonuses) return 1.0f;
    // A discount of 0.25 gives 0.75.
    return 1.0f - bonuses->GetInvestigationOfficeImprovementDiscount(zone->Model().Template().zoneType);
}

} // namespace Tamsel::Brovan::Game::Improvements
