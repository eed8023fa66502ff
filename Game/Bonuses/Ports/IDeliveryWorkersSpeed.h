#pragma once

namespace Tamsel::Brovan::Game::Bonuses {

// The employees' delivery workers, which carry documents at a speed the bonuses set.
class IDeliveryWorkersSpeed {
public:
    virtual ~IDeliveryWorkersSpeed() = default;
    // Every delivery worker recomputes its speed.
    virtual void UpdateDeliveryWorkersSpeed() = 0;
};

} // namespace Tamsel::Brovan::Game::Bonuses
