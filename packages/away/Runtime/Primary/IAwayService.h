#pragma once

#include <cstdint>
#include <memory>

namespace Tamsel::Away {

class IAwaySimulationResult;

// The time the player was away and what the firm did meanwhile.
class IAwayService {
public:
    virtual ~IAwayService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The current time minus the start of the time away, in seconds.
    virtual std::int32_t CalculateRealTimeAway() const = 0;
    // The real time away, at most the limit.
    virtual std::int32_t CalculateLimitedTimeAway() const = 0;
    virtual std::int32_t CalculateTimeAwayLimit() const = 0;
    // Advances the time-driven systems by that many seconds and computes the offices' earnings.
    virtual std::shared_ptr<IAwaySimulationResult> SimulateGame(std::int32_t seconds) = 0;
};

} // namespace Tamsel::Away
