/*
 * Gives a zone its improvement sub-controller, stands in a complete tier while there is none, and
 * takes the sub-controller down again. Creation falls back in steps: the container's factory
 * first, then a kept tier named after the first of the model's improvement tiers. A read through
 * ImprovementTierOf needs no null test.
 */
#include "Game/Zones/ZoneImprovements.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneImprovementSubController.h"
#include "Platform/DI/DiContainer.h"

#include <string>

namespace Tamsel::Brovan::Game::Zones {

std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> CreateZoneImprovementSubController(
    Brovan::Zones::BrovanZoneController& zone, Platform::DI::DiContainer* container) {
    std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> made;
    if (auto* factory =
            container ? container->TryResolve<Brovan::Zones::IZoneImprovementSubControllerFactory>() : nullptr)
        made = factory->Create(zone);
    // Covers no container, no bound factory and a factory that returned null alike, so Initialize
    // below has an object to work on.
    if (!made) {
        const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
        const auto& tiers = model ? model->brovanStaticModel().improvementTiers : std::vector<std::string>{};
        // No model or an empty tier list gives the empty string; front() must not be called on an
        // empty list.
        made = std::make_unique<Brovan::Zones::KeptZoneImprovementSubController>(tiers.empty() ? std::string()
                                                                                               : tiers.front());
    }
    made->Initialize();
    return made;
}

const Brovan::Zones::IImprovementTierProgress& CompleteImprovementTier() {
    // Built on first use and static, so the returned reference does not dangle.
    static const Brovan::Zones::KeptZoneImprovementSubController complete{std::string()};
    return complete;
}

const Brovan::Zones::IImprovementTierProgress& ImprovementTierOf(
    const std::unique_ptr<Brovan::Zones::IZoneImprovementSubController>& improvements) {
    return improvements ? static_cast<const Brovan::Zones::IImprovementTierProgress&>(*improvements)
                        : CompleteImprovementTier();
}

void DisposeZoneImprovementSubController(std::unique_ptr<Brovan::Zones::IZoneImprovementSubController>& improvements) {
    // The null test makes a second call do nothing.
    if (improvements) improvements->Dispose();
    improvements.reset();
}

} // namespace Tamsel::Brovan::Game::Zones
