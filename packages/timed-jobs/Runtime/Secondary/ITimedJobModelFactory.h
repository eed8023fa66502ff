/*
 * Makes a job's model under an id the caller has chosen; TimedJobsSystem treats null as a failed
 * creation.
 */
#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEffect.h"

#include <cstdint>
#include <memory>

namespace Tamsel::TimedJobs {

class TimedJobModel;

class ITimedJobModelFactory {
public:
    virtual ~ITimedJobModelFactory() = default;
    virtual std::unique_ptr<TimedJobModel> Create(std::int32_t id, float duration, TimedJobEffects effects) = 0;
};

} // namespace Tamsel::TimedJobs
