#pragma once

namespace Tamsel::TimedJobs {

// How fast a job runs; asked on every tick of the job.
class ITimedJobSpeedFactorService {
public:
    virtual ~ITimedJobSpeedFactorService() = default;
    virtual float GetSpeedFactor() = 0;
};

} // namespace Tamsel::TimedJobs
