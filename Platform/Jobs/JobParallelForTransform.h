#pragma once

#include "Platform/Jobs/JobExecution.h"
#include "Platform/Jobs/JobHandle.h"
#include "Platform/Jobs/ParallelFor.h"
#include "Platform/Jobs/TransformAccessArray.h"

#include <concepts>

namespace Platform::Jobs {

// Schedules a transform job: job.Execute(index, transform) once for every live transform of the array, each
// index on one thread only. A job may also say which indices it leaves alone (bool Skips(int index) const):
// their transforms are then not even looked up. The job must read only what it was given and write only the
// transform it is handed. Runs and joins before returning (see JobHandle).
template <class Job>
JobHandle ScheduleParallelForTransform(const Job& job, const TransformAccessArray& transforms,
                                       JobExecution execution = JobExecution::Parallel) {
    ParallelFor(transforms.length(), execution, [&job, &transforms](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            if constexpr (requires {
                              { job.Skips(i) } -> std::convertible_to<bool>;
                          })
                if (job.Skips(i)) continue;
            if (Engine::Transform* transform = transforms.Get(i)) job.Execute(i, *transform);
        }
    });
    return JobHandle{};
}

} // namespace Platform::Jobs
