/*
 * Turns the data of one season step into the controller that handles its kind of prize. The
 * prize's type string is compared with the known kinds in turn, and the first match decides the
 * class. A system that a kind depends on is resolved from the container only in the matching
 * branch.
 */
#include "Game/Season/Services/BrovanSeasonPrizeControllerFactory.h"

#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Game/Season/Services/SeasonPrizeControllers.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Season {

// The caller owns the result and must allow for null. A new kind needs its constant, its
// controller class and a branch here.
std::unique_ptr<Brovan::Season::SeasonPrizeController> BrovanSeasonPrizeControllerFactory::Create(
    const Brovan::Season::SeasonPrizeModel& prize) {
    using C = BrovanSeasonConstants;
    if (prize.type == C::PRIZE_TYPE_COINS) return std::make_unique<CoinsSeasonPrizeController>(prize);
    if (prize.type == C::PRIZE_TYPE_MONEY)
        return std::make_unique<MoneySeasonPrizeController>(prize, container.Resolve<Currency::ICurrencyService>());
    if (prize.type == C::PRIZE_TYPE_ENERGY)
        return std::make_unique<EnergySeasonPrizeController>(prize, container.Resolve<Energy::IEnergySystem>());
    if (prize.type == C::PRIZE_TYPE_CLUE)
        return std::make_unique<ClueSeasonPrizeController>(prize, container.Resolve<BrovanSeasonCaseService>());
    if (prize.type == C::PRIZE_TYPE_SKILL)
        return std::make_unique<SkillSeasonPrizeController>(prize, container.Resolve<Skills::ISkillsSystem>());
    // The log names the step and its type string, so that a wrong row in the data can be found.
    Platform::Engine::Log::Error("#Season# Step " + std::to_string(prize.listIndex) + " has the unknown prize kind \"" +
                                 prize.type + "\"; it is never claimed.");
    return nullptr;
}

} // namespace Tamsel::Brovan::Game::Season
