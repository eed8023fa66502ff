#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEffect.h"

#include <cstdint>
#include <utility>

namespace Tamsel::TimedJobs {

// One job's state: its id, duration and effects, the work done so far.
class TimedJobModel {
public:
    static constexpr float DEFAULT_SPEED_FACTOR = 1.0f;

    TimedJobModel(std::int32_t id, float duration, TimedJobEffects effects)
        : id(id), duration(duration), effects(std::move(effects)) {}
    TimedJobModel(const TimedJobModel&) = delete;
    TimedJobModel& operator=(const TimedJobModel&) = delete;

    // Unique for the life of the jobs system.
    std::int32_t id;
    // Seconds of work.
    float duration;
    TimedJobEffects effects;
    // Seconds of work done, already weighted by the speed.
    float timeElapsed = 0.0f;
    // Saved and restored with the job; the running speed is asked of the job's speed-factor service.
    float speedFactor = DEFAULT_SPEED_FACTOR;
};

} // namespace Tamsel::TimedJobs
