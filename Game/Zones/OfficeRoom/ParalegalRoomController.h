#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Game::Zones {

// A room of cubicles (its child zones whose row's controller type is the cubicle's) that a client could use;
// offered, unused: no controller type makes one.
class ParalegalRoomController : public Brovan::Zones::BrovanZoneController {
public:
    using BrovanZoneController::BrovanZoneController;

    // The cubicle list follows the tree on each refresh.
    void RefreshZoneLogicInternal() override;

    const std::vector<Brovan::Zones::BrovanZoneController*>& Cubicles() const { return cubicles; }
    // The first built cubicle without a running job; null when none.
    Brovan::Zones::BrovanZoneController* GetFreeCubicle() const;
    bool IsAnyCubicleFree() const { return GetFreeCubicle() != nullptr; }
    bool CanUseCubicle() const { return IsBuilt() && IsAnyCubicleFree(); }

private:
    std::vector<Brovan::Zones::BrovanZoneController*> cubicles;
};

} // namespace Tamsel::Brovan::Game::Zones
