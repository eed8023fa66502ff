/*
 * Supplies the energy module with its base figures and capacity bonus by forwarding each getter to
 * the balance settings or the bonuses service.
 */
#include "Game/Energy/BrovanEnergyStatsProvider.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Settings/BalanceSettings.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Energy {

BrovanEnergyStatsProvider::BrovanEnergyStatsProvider(Platform::DI::DiContainer& container)
    : BrovanEnergyStatsProvider(container.Resolve<Settings::BalanceSettings>(),
                                container.Resolve<Bonuses::BrovanBonusesService>()) {}

std::int32_t BrovanEnergyStatsProvider::GetBaseCapacity() const { return balance.energyBaseCapacity; }

float BrovanEnergyStatsProvider::GetBaseGenerationTime() const { return balance.energyBaseGenerationTime; }

// Asked of the service on every call and returned apart from the base capacity; nothing is added
// together here.
std::int32_t BrovanEnergyStatsProvider::GetCapacityBonus() const { return bonuses.GetEnergyCapacityBonus(); }

} // namespace Tamsel::Brovan::Game::Energy
