#pragma once

#include <cstdint>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::TimedJobs {

// The duration of a zone's job of a type, in seconds, where the game decides it rather than the zone's row.
class ITimedJobDurationProvider {
public:
    virtual ~ITimedJobDurationProvider() = default;
    virtual float GetJobDuration(Zones::ZoneController& zone, std::int32_t type) = 0;
};

} // namespace Tamsel::TimedJobs
