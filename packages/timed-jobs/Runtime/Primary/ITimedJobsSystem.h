#pragma once

namespace Tamsel::TimedJobs {

// The one registry of progress jobs (elapsed time grows by the speed factor times the frame time until it
// reaches the duration).
class ITimedJobsSystem {
public:
    virtual ~ITimedJobsSystem() = default;
    virtual void Initialize() = 0;
    // Ticks every job and processes those that finished.
    virtual void Tick(float deltaTime) = 0;
    // Forgets every job and every finished job.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::TimedJobs
