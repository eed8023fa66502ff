#pragma once

#include "Modules/Energy/Runtime/Secondary/IEnergyStatsProvider.h"

namespace Tamsel::Brovan::Energy {

// The base values' defaults (5 points, 5 seconds a point) and no bonus.
class DefaultEnergyStatsProvider : public IEnergyStatsProvider {
public:
    std::int32_t GetBaseCapacity() const override { return 5; }
    float GetBaseGenerationTime() const override { return 5.0f; }
    std::int32_t GetCapacityBonus() const override { return 0; }
};

} // namespace Tamsel::Brovan::Energy
