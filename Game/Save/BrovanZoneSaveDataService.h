#pragma once

#include "Modules/Zones/Runtime/Secondary/IBrovanZoneSaveDataService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game {

// What the zones read of the save root while they load.
class BrovanZoneSaveDataService : public Brovan::Zones::IBrovanZoneSaveDataService {
public:
    explicit BrovanZoneSaveDataService(const Save::ISaveService& saveService) : saveService(saveService) {}
    explicit BrovanZoneSaveDataService(Platform::DI::DiContainer& container);

    // True when the root in use was stored with version 1: the zones recalculate their improvement tiers.
    bool ShouldRecalculateImprovementTiers() const override;

private:
    const Save::ISaveService& saveService;
};

} // namespace Tamsel::Brovan::Game
