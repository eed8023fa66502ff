#pragma once

#include "Modules/Zones/Runtime/Secondary/IZoneBonusProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Skills {
class ISkillService;
}

namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Zones {

// The zones' storage and chair bonuses from the game's bonuses; a delivery booth's storage also counts an
// active worker-capacity skill, one use of which each reading applies.
class BrovanZoneBonusProvider : public Brovan::Zones::IZoneBonusProvider {
public:
    BrovanZoneBonusProvider(const Bonuses::BrovanBonusesService& bonuses, const Brovan::Skills::ISkillService& skills)
        : bonuses(&bonuses), skills(&skills) {}
    explicit BrovanZoneBonusProvider(Platform::DI::DiContainer& container);

    std::int32_t GetStorageBonusAmount(const std::string& zoneId, const std::string& zoneType) override;
    std::int32_t GetUpgradeQueueAmount(const std::string& zoneId) override;

private:
    // Both looked up when first asked: the zones are made before the bonuses. Without them there is no bonus.
    bool Resolve();
    const Bonuses::BrovanBonusesService* bonuses = nullptr;
    const Brovan::Skills::ISkillService* skills = nullptr;
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
