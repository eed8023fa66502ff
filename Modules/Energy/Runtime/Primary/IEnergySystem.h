#pragma once

#include "Modules/Energy/Runtime/Primary/EnergySystemPersistentModel.h"

#include <cstdint>

namespace Tamsel::Brovan::Energy {

// The whole-number resource that skills cost, regenerating one point at a time up to a capacity.
class IEnergySystem {
public:
    virtual ~IEnergySystem() = default;
    // No energy, no countdown, no temporary bonuses (the permanent extra capacity stays).
    virtual void Initialize() = 0;
    // Drops the temporary bonuses.
    virtual void Dispose() = 0;
    // Nothing when there is no record.
    virtual void LoadPersistentData(const EnergySystemPersistentModel* record) = 0;
    virtual EnergySystemPersistentModel GeneratePersistentData() const = 0;
    virtual std::int32_t GetMaxCapacity() const = 0;
    virtual std::int32_t GetEnergy() const = 0;
    // The base seconds per point.
    virtual float GetTimeForGeneration() const = 0;
    // Real seconds to the next point, the generation bonuses counted.
    virtual float GetTimeLeftForNextEnergy() const = 0;
    // Below capacity, counts down (faster by the generation bonus) and adds a point when the countdown runs
    // out; ticks and expires the temporary bonuses.
    virtual void Tick(float deltaTime) = 0;
    // A whole absence at once: a point per base generation time, then the temporary bonuses' expiry.
    virtual void SimulationTick(float deltaTime) = 0;
    // False, and nothing changes, when there is not enough energy.
    virtual bool UseEnergy(std::int32_t amount) = 0;
    // Up to the capacity unless canExceedCapacity.
    virtual void AddEnergy(std::int32_t amount, bool canExceedCapacity) = 0;
    // Nothing unless both amount and time are above 0.
    virtual void AddTemporaryMaxCapacity(std::int32_t amount, float time) = 0;
    virtual void AddMaxCapacity(std::int32_t amount) = 0;
    // Nothing unless both bonus and time are above 0.
    virtual void AddTemporaryGenerationBonus(float bonus, float time) = 0;
};

} // namespace Tamsel::Brovan::Energy
