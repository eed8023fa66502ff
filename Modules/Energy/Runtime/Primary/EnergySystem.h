/*
 * Declares the energy system that regenerates points over time, behind IEnergySystem. Its owner
 * must call Tick regularly for the countdown and the temporary bonuses to advance; changes come
 * back through the listener while they happen. The stats are read again at each use, so a changed
 * base value or bonus takes effect without a notice.
 */
#pragma once

#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"

#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Energy {

class IEnergyEventsListener;
class IEnergyStatsProvider;

class EnergySystem : public IEnergySystem {
public:
    EnergySystem(const IEnergyStatsProvider& stats, IEnergyEventsListener& listener)
        : stats(stats), listener(listener) {}
    explicit EnergySystem(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    void LoadPersistentData(const EnergySystemPersistentModel* record) override;
    EnergySystemPersistentModel GeneratePersistentData() const override;
    std::int32_t GetMaxCapacity() const override;
    std::int32_t GetEnergy() const override { return currentEnergy; }
    float GetTimeForGeneration() const override;
    float GetTimeLeftForNextEnergy() const override;
    void Tick(float deltaTime) override;
    void SimulationTick(float deltaTime) override;
    bool UseEnergy(std::int32_t amount) override;
    void AddEnergy(std::int32_t amount, bool canExceedCapacity) override;
    void AddTemporaryMaxCapacity(std::int32_t amount, float time) override;
    void AddMaxCapacity(std::int32_t amount) override;
    void AddTemporaryGenerationBonus(float bonus, float time) override;

    bool CanGenerate() const { return currentEnergy < GetMaxCapacity(); }
    bool IsGenerating() const { return timeLeftForGeneration > 0.0f; }

private:
    float GetGenerationMultiplier() const;
    void TickTemporaryModels(float deltaTime);

    // Both are held by reference and must outlive this object.
    const IEnergyStatsProvider& stats;
    IEnergyEventsListener& listener;
    std::int32_t currentEnergy = 0;
    // Initialize leaves this alone; a loaded record replaces it.
    std::int32_t extraMaxCapacity = 0;
    // Base seconds, before the generation multiplier is applied; at 0 or below no countdown runs,
    // and the next tick below capacity starts a full one.
    float timeLeftForGeneration = 0.0f;
    std::vector<TemporaryCapacityModel> temporaryCapacityModels;
    std::vector<TemporaryGenerationBonusModel> temporaryGenerationBonusModels;
};

} // namespace Tamsel::Brovan::Energy
