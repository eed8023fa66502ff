#pragma once

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
class IImprovementTierProgress;
class IZoneImprovementSubController;
} // namespace Tamsel::Brovan::Zones

namespace Tamsel::Brovan::Game::Zones {

// The zone's improvement sub-controller, made by the bound factory (else one that keeps the saved tier) and
// initialised.
std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> CreateZoneImprovementSubController(
    Brovan::Zones::BrovanZoneController& zone, Platform::DI::DiContainer* container);

// A tier that counts as complete, for a zone asked before it has its sub-controller.
const Brovan::Zones::IImprovementTierProgress& CompleteImprovementTier();

} // namespace Tamsel::Brovan::Game::Zones
