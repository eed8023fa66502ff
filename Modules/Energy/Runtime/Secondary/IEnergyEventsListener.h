/*
 * Carries energy gained and spent, and temporary bonuses starting or expiring, out of the energy
 * system; an added amount is counted after clamping.
 */
#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Energy {

class IEnergyEventsListener {
public:
    virtual ~IEnergyEventsListener() = default;
    virtual void OnEnergyAdded(std::int32_t amount) = 0;
    virtual void OnEnergyUsed(std::int32_t amount) = 0;
    virtual void OnTemporaryMaxCapacityAdded() = 0;
    virtual void OnTemporaryMaxCapacityRemoved() = 0;
    virtual void OnTemporaryGenerationBonusAdded() = 0;
    virtual void OnTemporaryGenerationBonusRemoved() = 0;
};

} // namespace Tamsel::Brovan::Energy
