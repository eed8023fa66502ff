#pragma once

#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"

namespace Tamsel::TimedJobs {

// Stand-in until the timed jobs land: holds no jobs.
class DefaultTimedJobsSystem : public ITimedJobsSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::TimedJobs
