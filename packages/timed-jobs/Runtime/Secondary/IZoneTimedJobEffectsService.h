#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEffect.h"

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::TimedJobs {

// The effects of a new job of a zone.
class IZoneTimedJobEffectsService {
public:
    virtual ~IZoneTimedJobEffectsService() = default;
    virtual TimedJobEffects CreateEffects(Zones::ZoneController& zone) = 0;
};

} // namespace Tamsel::TimedJobs
