#pragma once

#include <cstdint>
#include <memory>

namespace Tamsel::Away {

class IAwaySimulationResult;

// What the firm did while the player was away (the game's port).
class IAwaySimulatorService {
public:
    virtual ~IAwaySimulatorService() = default;
    // Advances the game's time-driven systems by the seconds away, once, and returns what they earned.
    virtual std::shared_ptr<IAwaySimulationResult> SimulateGame(std::int32_t seconds) = 0;
};

} // namespace Tamsel::Away
