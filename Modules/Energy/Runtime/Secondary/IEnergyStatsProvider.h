#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Energy {

// The energy's base values and its permanent capacity bonus.
class IEnergyStatsProvider {
public:
    virtual ~IEnergyStatsProvider() = default;
    virtual std::int32_t GetBaseCapacity() const = 0;
    // Seconds per point.
    virtual float GetBaseGenerationTime() const = 0;
    virtual std::int32_t GetCapacityBonus() const = 0;
};

} // namespace Tamsel::Brovan::Energy
