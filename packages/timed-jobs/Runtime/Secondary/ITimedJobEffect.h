#pragma once

#include <memory>
#include <vector>

namespace Tamsel::TimedJobs {

// Something a job does to the world while it runs (started with the job, told its progress, finished with it).
class ITimedJobEffect {
public:
    virtual ~ITimedJobEffect() = default;
    virtual void MergeEffect(ITimedJobEffect& effect) = 0;
    virtual void Start() = 0;
    virtual void Apply(float progress) = 0;
    virtual void Finish() = 0;
};

// A job owns its effects.
using TimedJobEffects = std::vector<std::unique_ptr<ITimedJobEffect>>;

} // namespace Tamsel::TimedJobs
