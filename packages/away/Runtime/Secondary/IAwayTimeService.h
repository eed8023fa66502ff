#pragma once

#include <cstdint>

namespace Tamsel::Away {

// When the player went away, and the clock it is measured by (the game's port).
class IAwayTimeService {
public:
    virtual ~IAwayTimeService() = default;
    // The current time, in the seconds of the start time.
    virtual std::int32_t GetCurrentTime() const = 0;
    // Seconds at which the time away began; 0 or less when there is none to count.
    virtual std::int32_t CalculateTimeAwayStartTime() const = 0;
    // The longest time away that counts.
    virtual std::int32_t CalculateTimeAwayLimit() const = 0;
    virtual bool HasUnlimitedTime() const = 0;
};

} // namespace Tamsel::Away
