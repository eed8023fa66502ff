#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobSpeedFactorService.h"

namespace Tamsel::TimedJobs {

// Always the speed of 1.
class TimedJobSpeedFactorDefaultService : public ITimedJobSpeedFactorService {
public:
    float GetSpeedFactor() override { return 1.0f; }
};

} // namespace Tamsel::TimedJobs
