/*
 * Declares the energy module's source of base capacity, generation time and capacity bonus, which
 * reads through two references and keeps no figures of its own.
 */
#pragma once

#include "Modules/Energy/Runtime/Secondary/IEnergyStatsProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}

namespace Tamsel::Brovan::Game::Energy {

// The base values from the balance settings; the capacity bonus from the bonuses.
class BrovanEnergyStatsProvider : public Brovan::Energy::IEnergyStatsProvider {
public:
    BrovanEnergyStatsProvider(const Settings::BalanceSettings& balance, const Bonuses::BrovanBonusesService& bonuses)
        : balance(balance), bonuses(bonuses) {}
    explicit BrovanEnergyStatsProvider(Platform::DI::DiContainer& container);

    std::int32_t GetBaseCapacity() const override;
    float GetBaseGenerationTime() const override;
    std::int32_t GetCapacityBonus() const override;

private:
    // Neither object is owned, so both must outlive the provider. A change to the settings object
    // shows on the next call.
    const Settings::BalanceSettings& balance;
    const Bonuses::BrovanBonusesService& bonuses;
};

} // namespace Tamsel::Brovan::Game::Energy
