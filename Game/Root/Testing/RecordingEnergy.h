/*
 * Plays an energy system that is always empty, with its saved record as its only state.
 * LoadPersistentData stores the record and GeneratePersistentData gives it back, while adding or
 * using energy changes neither the record nor the answers.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::Testing {

// No energy; the save's records pass through untouched.
struct RecordingEnergy : RecordedTicked<Brovan::Energy::IEnergySystem> {
    using RecordedTicked::RecordedTicked;
    // Null leaves the held record as it was; before a first load that is a default one.
    void LoadPersistentData(const Brovan::Energy::EnergySystemPersistentModel* record) override {
        if (record) held = *record;
    }
    Brovan::Energy::EnergySystemPersistentModel GeneratePersistentData() const override { return held; }
    std::int32_t GetMaxCapacity() const override { return 0; }
    std::int32_t GetEnergy() const override { return 0; }
    float GetTimeForGeneration() const override { return 0; }
    float GetTimeLeftForNextEnergy() const override { return 0; }
    // Leaves no entry, so simulated time can't be read from the trace.
    void SimulationTick(float) override {}
    // Refuses any amount, 0 included.
    bool UseEnergy(std::int32_t) override { return false; }
    void AddEnergy(std::int32_t, bool) override {}
    void AddTemporaryMaxCapacity(std::int32_t, float) override {}
    void AddMaxCapacity(std::int32_t) override {}
    void AddTemporaryGenerationBonus(float, float) override {}
    Brovan::Energy::EnergySystemPersistentModel held;
};

} // namespace Tamsel::Brovan::Game::Testing
