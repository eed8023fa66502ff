/*
 * Answers the zones' questions about extra storage and queue places by asking the bonuses service,
 * and adds an active skill's value for delivery booths. Both public methods go through Resolve
 * first, which fills the cached service pointers on demand.
 */
#include "Game/Zones/BrovanZoneBonusProvider.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Platform/Common/Saturating.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Mathf.h"

namespace Tamsel::Brovan::Game::Zones {

BrovanZoneBonusProvider::BrovanZoneBonusProvider(Platform::DI::DiContainer& container) : container(&container) {}

// Only the bonuses decide the result; the skills may stay null and are then skipped. A failed
// lookup is tried again on the next call, while a found pointer is kept.
bool BrovanZoneBonusProvider::Resolve() {
    if (container && !bonuses) bonuses = container->TryResolve<Bonuses::BrovanBonusesService>();
    if (container && !skills) skills = container->TryResolve<Brovan::Skills::ISkillService>();
    return bonuses != nullptr;
}

std::int32_t BrovanZoneBonusProvider::GetStorageBonusAmount(const std::string& zoneId, const std::string& zoneType) {
    if (!Resolve()) return 0;
    std::int32_t amount = bonuses->GetTotalStorageCapacityBonusAmount(zoneId, zoneType);
    if (zoneType != Brovan::Zones::BrovanZonesConstants::DELIVERY_BOOTH_TYPE || !skills) return amount;
    // Every reading is one use of the skill's effect.
    if (Brovan::Skills::IActiveSkill* skill =
            skills->SearchActiveSkill(Brovan::Skills::eSkillType::DELIVERY_WORKER_CAPACITY)) {
        // The skill's fraction is dropped: a bonus of 3 and a skill value of 2.7 give 3 + 2 = 5.
        amount = Platform::SaturatingAdd(amount, Platform::Engine::Mathf::FloorToInt(skill->Value()));
        skill->EffectApplied();
    }
    return amount;
}

std::int32_t BrovanZoneBonusProvider::GetUpgradeQueueAmount(const std::string& zoneId) {
    return Resolve() ? bonuses->GetUpgradeQueueLawyerOfficeBonus(zoneId) : 0;
}

} // namespace Tamsel::Brovan::Game::Zones
