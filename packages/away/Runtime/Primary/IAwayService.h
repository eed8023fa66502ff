#pragma once

#include <cstdint>
#include <memory>

namespace Tamsel::Away {

class IAwaySimulationResult;

// The time the player was away and what the firm did meanwhile.
class IAwayService {
public:
    virtual ~IAwayService() = default;
    // The current time minus the start of the time away, in seconds.
    virtual std::int32_t CalculateRealTimeAway() const = 0;
    // Advances the time-driven systems by that many seconds and computes the offices' earnings.
    virtual std::shared_ptr<const IAwaySimulationResult> SimulateGame(std::int32_t seconds) = 0;
};

} // namespace Tamsel::Away
