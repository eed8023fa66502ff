/*
 * Carries out what a claimed season prize gives, one controller per kind. RegisterStateBeforeClaim
 * must run before ProcessClaim, so that the energy and skill fields hold the values from before
 * the prize. Money and skill take their amounts from the response, while energy uses the model the
 * controller was made with.
 */
#include "Game/Season/Services/SeasonPrizeControllers.h"

#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/Engine/Log.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"

namespace Tamsel::Brovan::Game::Season {

void MoneySeasonPrizeController::ProcessClaim(const SeasonPrizeModel& response) {
    if (auto* money = currencies.MoneyController()) {
        money->AddAmount(response.amount, "Season", "Season", "");
        return;
    }
    Platform::Engine::Log::Error("#Season# No money controller: the money of step " + std::to_string(model.listIndex) +
                                 " is lost.");
}

void EnergySeasonPrizeController::RegisterStateBeforeClaim() {
    previousCapacity = energy.GetMaxCapacity();
    previousEnergy = energy.GetEnergy();
    previousTimeLeft = energy.GetTimeLeftForNextEnergy();
}

void EnergySeasonPrizeController::ProcessClaim(const SeasonPrizeModel&) {
    energy.AddMaxCapacity(model.amount);
    const std::int32_t capacity = energy.GetMaxCapacity();
    // Compared with the enlarged capacity: if a bar of 10 grows to 12, a full 10 now counts as
    // short and energy is added. Energy at or above the new limit is left alone.
    if (energy.GetEnergy() < capacity) energy.AddEnergy(capacity, false);
}

// Reached from both ProcessClaim and SetAsClaimed, so the second test keeps an investigated clue
// from being investigated again.
void ClueSeasonPrizeController::Investigate() {
    if (seasonCase.IsCaseActive() && !seasonCase.IsClueInvestigated(model.prizeId))
        seasonCase.InvestigateClue(model.prizeId);
}

void SkillSeasonPrizeController::RegisterStateBeforeClaim() {
    // A skill that is not found leaves both fields as they were, 0 at first.
    if (const Skills::SkillController* skill = skills.Find(model.prizeId)) {
        previousLevel = skill->Model().Level();
        previousTokens = skill->Model().Tokens();
    }
}

void SkillSeasonPrizeController::ProcessClaim(const SeasonPrizeModel& response) {
    addedTokens = response.amount;
    tokensConvertedToGems = response.extraAmount;
    gemsAmount = response.extraGems;
    skills.RefreshSkill(model.prizeId);
}

} // namespace Tamsel::Brovan::Game::Season
