#pragma once

#include "Modules/Zones/Runtime/Secondary/IZoneImprovementSubController.h"
#include "packages/zones/Runtime/Primary/ZoneSaveModel.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
} // namespace Tamsel::Brovan::Zones

namespace Tamsel::Brovan::Game::Zones {

// The zone's improvement sub-controller, made by the bound factory (else one that keeps the saved tier) and
// initialised.
std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> CreateZoneImprovementSubController(
    Brovan::Zones::BrovanZoneController& zone, Platform::DI::DiContainer* container);

// A tier that counts as complete, for a zone asked before it has its sub-controller.
const Brovan::Zones::IImprovementTierProgress& CompleteImprovementTier();

// The zone's tier, or the complete one outside Initialize .. Dispose.
const Brovan::Zones::IImprovementTierProgress& ImprovementTierOf(
    const std::unique_ptr<Brovan::Zones::IZoneImprovementSubController>& improvements);
// Clears the current tier and forgets the sub-controller.
void DisposeZoneImprovementSubController(std::unique_ptr<Brovan::Zones::IZoneImprovementSubController>& improvements);

// The tier of a zone record of that kind (one with an `improvements` field); nothing for another kind.
template <class Record>
void LoadImprovementTier(const Tamsel::Zones::ZoneSaveModel& record,
                         const std::unique_ptr<Brovan::Zones::IZoneImprovementSubController>& improvements) {
    if (const auto* own = dynamic_cast<const Record*>(&record); own && improvements)
        improvements->LoadPersistentData(own->improvements);
}
template <class Record>
void SaveImprovementTier(Tamsel::Zones::ZoneSaveModel* record,
                         const std::unique_ptr<Brovan::Zones::IZoneImprovementSubController>& improvements) {
    if (auto* own = dynamic_cast<Record*>(record); own && improvements)
        own->improvements = improvements->GeneratePersistentData();
}

} // namespace Tamsel::Brovan::Game::Zones
