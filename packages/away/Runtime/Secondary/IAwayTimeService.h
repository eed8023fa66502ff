#pragma once

#include <cstdint>

namespace Tamsel::Away {

// When the player went away (the game's port).
class IAwayTimeService {
public:
    virtual ~IAwayTimeService() = default;
    // Server seconds at which the time away began; 0 or less when there is none to count.
    virtual std::int32_t CalculateTimeAwayStartTime() const = 0;
};

} // namespace Tamsel::Away
