#include "Game/Prestige/BrovanPrestigeService.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Platform/DI/DiContainer.h"

#include <cmath>
#include <limits>

namespace Tamsel::Brovan::Game::Prestige {

BrovanPrestigeService::BrovanPrestigeService(Platform::DI::DiContainer& container)
    : BrovanPrestigeService(Collaborators{container.Resolve<Brovan::Bonuses::BonusesSystem>(),
                                          container.Resolve<Tamsel::Core::Audio::ISoundService>(),
                                          container.Resolve<IGameSaver>()}) {}

std::string BrovanPrestigeService::BonusName() const {
    return Brovan::Bonuses::BonusesSystem::GetBonusName(PRESTIGE_BONUS_ID, Brovan::Bonuses::eBonusesType::GLOBAL, "");
}

void BrovanPrestigeService::RefreshPrestige() {
    const float stars = std::floor(c.bonuses.GetBonus(BonusName()));
    // Saturated: the stored float is data and may hold anything.
    if (!(stars > 0.0f))
        currentPrestige = 0;
    else if (stars >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        currentPrestige = std::numeric_limits<std::int32_t>::max();
    else
        currentPrestige = static_cast<std::int32_t>(stars);
}

void BrovanPrestigeService::AddStar() {
    c.bonuses.AddToBonus(BonusName(), 1.0f);
    c.sound.PlaySound(STAR_SOUND);
    c.game.SaveGame(false);
    RefreshPrestige();
}

} // namespace Tamsel::Brovan::Game::Prestige
