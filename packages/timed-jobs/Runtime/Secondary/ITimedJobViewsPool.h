#pragma once

namespace Tamsel::TimedJobs {

class ITimedJobView;

// Where jobs take their world views from and give them back.
class ITimedJobViewsPool {
public:
    virtual ~ITimedJobViewsPool() = default;
    // Null when no view can be had.
    virtual ITimedJobView* Spawn() = 0;
    // A view the pool did not hand out is ignored.
    virtual void Despawn(ITimedJobView& view) = 0;
};

} // namespace Tamsel::TimedJobs
