/*
 * Decides whether an attribute row may be used by looking up the zone it requires in the zone
 * registry and asking whether that zone is built. Rows that require no zone pass before the
 * registry is touched.
 */
#include "Game/LawyerAttributes/BrovanAttributeUnlockedProvider.h"

#include "Modules/LawyerAttributes/Runtime/Primary/AttributeStaticModel.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Lawyers {

BrovanAttributeUnlockedProvider::BrovanAttributeUnlockedProvider(Platform::DI::DiContainer& container)
    : BrovanAttributeUnlockedProvider(container.TryResolve<Tamsel::Zones::IZonesSystem>()) {}

bool BrovanAttributeUnlockedProvider::IsUnlocked(
    const Brovan::LawyerAttributes::AttributeStaticModel& attributeStaticModel) const {
    if (attributeStaticModel.zoneRequired.empty()) return true;
    const Tamsel::Zones::ZoneController* zone =
        zonesSystem ? zonesSystem->Find(attributeStaticModel.zoneRequired) : nullptr;
    // A missing registry and an unknown zone id end here alike: the error is logged and the row
    // stays locked.
    if (!zone) {
        Platform::Engine::Log::Error("#LawyerAttributes# Zone Required couldn't be found!");
        return false;
    }
    return zone->IsBuilt();
}

} // namespace Tamsel::Brovan::Game::Lawyers
