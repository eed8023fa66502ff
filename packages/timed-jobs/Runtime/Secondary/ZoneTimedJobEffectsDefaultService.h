#pragma once

#include "packages/timed-jobs/Runtime/Secondary/IZoneTimedJobEffectsService.h"

namespace Tamsel::TimedJobs {

// No effects: the game's jobs have none.
class ZoneTimedJobEffectsDefaultService : public IZoneTimedJobEffectsService {
public:
    TimedJobEffects CreateEffects(Zones::ZoneController&) override { return {}; }
};

} // namespace Tamsel::TimedJobs
