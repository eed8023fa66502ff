#pragma once

namespace Tamsel::TimedJobs {

class TimedJobController;

// Told of one job's start, progress and end.
class ITimedJobEventsListener {
public:
    virtual ~ITimedJobEventsListener() = default;
    virtual void OnJobStarted(TimedJobController& job) = 0;
    virtual void OnJobProgress(TimedJobController& job) = 0;
    virtual void OnJobFinished(TimedJobController& job) = 0;
};

} // namespace Tamsel::TimedJobs
