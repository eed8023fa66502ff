#pragma once

namespace Tamsel::Brovan::Energy {

// The whole-number resource that skills cost, regenerating one point at a time up to a capacity.
class IEnergySystem {
public:
    virtual ~IEnergySystem() = default;
    // Creates the lists of temporary capacity and generation bonuses.
    virtual void Initialize() = 0;
    // Below capacity, counts the generation time down (faster by the generation bonus) and adds a point
    // when it passes 0; ticks and expires the temporary bonuses.
    virtual void Tick(float deltaTime) = 0;
    // Clears them.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Energy
