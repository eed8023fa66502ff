/*
 * Prices skill activations in energy points. The affordability check and the spending pass the
 * cost through the same rounding helper, so they agree on the price: a cost of 2.9 is checked as 2
 * and charged as 2. The skill argument is ignored and only the cost counts.
 */
#include "Game/Skills/BrovanSkillActivationCostService.h"

#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Skills/Runtime/Primary/SkillModel.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Skills {

namespace {

// Whole points; a negative cost in the data costs nothing rather than giving energy.
std::int32_t Points(float cost) { return std::max(0, Brovan::Skills::SkillModel::FloorToInt(cost)); }

} // namespace

BrovanSkillActivationCostService::BrovanSkillActivationCostService(Platform::DI::DiContainer& container)
    : BrovanSkillActivationCostService(container.Resolve<Brovan::Energy::IEnergySystem>()) {}

bool BrovanSkillActivationCostService::CanAffordActivationCost(const Brovan::Skills::SkillController&,
                                                               float cost) const {
    return energy.GetEnergy() >= Points(cost);
}

bool BrovanSkillActivationCostService::SpendActivationCost(const Brovan::Skills::SkillController&, float cost) {
    // The balance is not compared here; the answer of UseEnergy is handed on as the result.
    return energy.UseEnergy(Points(cost));
}

} // namespace Tamsel::Brovan::Game::Skills
