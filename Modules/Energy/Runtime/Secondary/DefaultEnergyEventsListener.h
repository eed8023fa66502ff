/*
 * Implements the energy listener with empty handlers, so that an energy system, which calls its
 * listener without any null check, can run where nothing reacts to the changes.
 */
#pragma once

#include "Modules/Energy/Runtime/Secondary/IEnergyEventsListener.h"

namespace Tamsel::Brovan::Energy {

// Nobody on screen follows the energy.
class DefaultEnergyEventsListener : public IEnergyEventsListener {
public:
    void OnEnergyAdded(std::int32_t) override {}
    void OnEnergyUsed(std::int32_t) override {}
    void OnTemporaryMaxCapacityAdded() override {}
    void OnTemporaryMaxCapacityRemoved() override {}
    void OnTemporaryGenerationBonusAdded() override {}
    void OnTemporaryGenerationBonusRemoved() override {}
};

} // namespace Tamsel::Brovan::Energy
