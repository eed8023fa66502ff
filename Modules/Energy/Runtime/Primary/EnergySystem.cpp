/*
 * Keeps a whole-number store of energy that refills over time up to a capacity summed from the
 * stats, a permanent extra and the running temporary models. Tick drives the countdown and
 * SimulationTick credits an absence in one step; both add points through AddEnergy, which clamps
 * and reports them, and then both age the temporary models. Capacity and generation rate are
 * summed afresh when asked for, so adding or expiring a model needs no further update. Loading
 * replaces the state without telling the listener.
 */
#include "Modules/Energy/Runtime/Primary/EnergySystem.h"

#include "Modules/Energy/Runtime/Secondary/IEnergyEventsListener.h"
#include "Modules/Energy/Runtime/Secondary/IEnergyStatsProvider.h"
#include "Platform/Common/Saturating.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamsel::Brovan::Energy {

namespace {

// Removes the models whose time ran out; whether any was.
template <class TModel>
bool Expire(std::vector<TModel>& models, float deltaTime) {
    for (TModel& model : models) model.timeLeft -= deltaTime;
    // The negated comparison also drops a model whose time is NaN, which a plain "<= 0" test would
    // keep for good.
    return std::erase_if(models, [](const TModel& model) { return !(model.timeLeft > 0.0f); }) > 0;
}

// A whole number of points, saturated to the int range (an absence of years at a tiny base time).
std::int32_t WholePoints(float value) { return value > 0.0f ? Platform::TruncateToInt32(value) : 0; }

} // namespace

EnergySystem::EnergySystem(Platform::DI::DiContainer& container)
    : EnergySystem(container.Resolve<IEnergyStatsProvider>(), container.Resolve<IEnergyEventsListener>()) {}

void EnergySystem::Initialize() {
    timeLeftForGeneration = 0.0f;
    currentEnergy = 0;
    temporaryCapacityModels.clear();
    temporaryGenerationBonusModels.clear();
}

void EnergySystem::Dispose() {
    temporaryCapacityModels.clear();
    temporaryGenerationBonusModels.clear();
}

// Values are taken as they stand: energy above the capacity or below zero is kept, and no event is
// raised.
void EnergySystem::LoadPersistentData(const EnergySystemPersistentModel* record) {
    if (!record) return;
    currentEnergy = record->currentEnergy;
    extraMaxCapacity = record->extraMaxCapacity;
    timeLeftForGeneration = record->timeLeftForGeneration;
    temporaryCapacityModels = record->temporaryCapacityModels;
    temporaryGenerationBonusModels = record->temporaryGenerationBonusModels;
}

EnergySystemPersistentModel EnergySystem::GeneratePersistentData() const {
    return EnergySystemPersistentModel{currentEnergy, extraMaxCapacity, timeLeftForGeneration, temporaryCapacityModels,
                                       temporaryGenerationBonusModels};
}

std::int32_t EnergySystem::GetMaxCapacity() const {
    // Saturated: prizes and saves may add up past the int range.
    std::int32_t temporary = 0;
    for (const TemporaryCapacityModel& model : temporaryCapacityModels)
        if (model.timeLeft > 0.0f) temporary = Platform::SaturatingAdd(temporary, model.capacity);
    return Platform::SaturatingAdd(stats.GetCapacityBonus(), temporary, extraMaxCapacity, stats.GetBaseCapacity());
}

float EnergySystem::GetTimeForGeneration() const { return stats.GetBaseGenerationTime(); }

// The countdown is in base seconds, so 3.0 left at a multiplier of 2 is 1.5 real seconds. It gives
// 0 while no countdown runs.
float EnergySystem::GetTimeLeftForNextEnergy() const { return timeLeftForGeneration / GetGenerationMultiplier(); }

float EnergySystem::GetGenerationMultiplier() const {
    // Bonuses add up rather than compound: two of 0.5 give 2.0, not 2.25.
    float multiplier = 1.0f;
    for (const TemporaryGenerationBonusModel& model : temporaryGenerationBonusModels)
        if (model.timeLeft > 0.0f) multiplier += model.bonus;
    return multiplier;
}

void EnergySystem::Tick(float deltaTime) {
    if (currentEnergy < GetMaxCapacity()) {
        if (timeLeftForGeneration <= 0.0f) timeLeftForGeneration = stats.GetBaseGenerationTime();
        timeLeftForGeneration -= GetGenerationMultiplier() * deltaTime;
        // A countdown that lands exactly on 0 has run out too; what it overshot is not carried over, the next
        // tick starts a full countdown.
        if (timeLeftForGeneration <= 0.0f) AddEnergy(1, false);
    } else {
        // Clearing the countdown while full makes the first tick after a spend start a whole one
        // instead of resuming an old remainder.
        timeLeftForGeneration = 0.0f;
    }
    // Aged last, so a bonus that runs out during this tick still speeds the whole of it.
    TickTemporaryModels(deltaTime);
}

void EnergySystem::SimulationTick(float deltaTime) {
    const float baseTime = stats.GetBaseGenerationTime();
    // The guard keeps a zero base time out of the division. 23 s at 5 s a point is 4.6, so 4
    // points; the rest is dropped, and neither the running countdown nor the generation bonuses
    // take part.
    if (baseTime > 0.0f) AddEnergy(WholePoints(deltaTime / baseTime), false);
    // Expiry follows the points, so temporary capacity that ends during the absence still makes
    // room for them.
    TickTemporaryModels(deltaTime);
}

void EnergySystem::TickTemporaryModels(float deltaTime) {
    // One event per kind, however many models expired in the same step.
    if (Expire(temporaryCapacityModels, deltaTime)) listener.OnTemporaryMaxCapacityRemoved();
    if (Expire(temporaryGenerationBonusModels, deltaTime)) listener.OnTemporaryGenerationBonusRemoved();
}

bool EnergySystem::UseEnergy(std::int32_t amount) {
    if (currentEnergy < amount) return false;
    currentEnergy = Platform::SaturatingSubtract(currentEnergy, amount);
    listener.OnEnergyUsed(amount);
    return true;
}

void EnergySystem::AddEnergy(std::int32_t amount, bool canExceedCapacity) {
    if (!canExceedCapacity) {
        const std::int32_t max = GetMaxCapacity();
        // Energy already above the capacity is left alone, not cut down to it.
        if (currentEnergy >= max) return;
        // Saturated because a negative loaded energy could push the difference past the int range.
        amount = std::min(amount, Platform::SaturatingSubtract(max, currentEnergy));
    }
    // Past the capacity too, the energy stops at the int range: what could not be added is not reported.
    amount = std::min(amount, Platform::SaturatingSubtract(std::numeric_limits<std::int32_t>::max(), currentEnergy));
    if (amount <= 0) return;
    // Cannot overflow: the amount was just limited to the room left below the int maximum.
    currentEnergy += amount;
    listener.OnEnergyAdded(amount);
}

void EnergySystem::AddTemporaryMaxCapacity(std::int32_t amount, float time) {
    if (amount <= 0 || !(time > 0.0f)) return;
    temporaryCapacityModels.push_back({amount, time});
    listener.OnTemporaryMaxCapacityAdded();
}

// Takes a negative amount too, which lowers the capacity, and raises no event, unlike the
// temporary kind.
void EnergySystem::AddMaxCapacity(std::int32_t amount) {
    extraMaxCapacity = Platform::SaturatingAdd(extraMaxCapacity, amount);
}

void EnergySystem::AddTemporaryGenerationBonus(float bonus, float time) {
    if (!(bonus > 0.0f) || !(time > 0.0f)) return;
    temporaryGenerationBonusModels.push_back({bonus, time});
    listener.OnTemporaryGenerationBonusAdded();
}

} // namespace Tamsel::Brovan::Energy
