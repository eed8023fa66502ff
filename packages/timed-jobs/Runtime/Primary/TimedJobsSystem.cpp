/*
 * Creates jobs, keeps them in one list and ticks them. Each new job is appended under the next id,
 * so the list stays sorted, which the lookup by id relies on. Tick collects finished jobs during
 * its walk and erases them only afterwards, so indexes hold while callbacks run. Dispose raises a
 * generation count, by which a walk in progress learns that its list has been emptied.
 */
#include "packages/timed-jobs/Runtime/Primary/TimedJobsSystem.h"

#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobControllerFactory.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobModelFactory.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobSpeedFactorDefaultService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>

namespace Tamsel::TimedJobs {

TimedJobsSystem::TimedJobsSystem(ITimedJobModelFactory& modelFactory, ITimedJobControllerFactory& controllerFactory)
    : modelFactory(modelFactory), controllerFactory(controllerFactory),
      defaultSpeedFactor(std::make_shared<TimedJobSpeedFactorDefaultService>()) {}

TimedJobsSystem::TimedJobsSystem(Platform::DI::DiContainer& container)
    : TimedJobsSystem(container.Resolve<ITimedJobModelFactory>(), container.Resolve<ITimedJobControllerFactory>()) {}

TimedJobsSystem::~TimedJobsSystem() = default;

void TimedJobsSystem::Dispose() {
    ++generation;
    // The job whose callback led here is still running, so its share moves to dropped rather than
    // being released under it.
    if (ticking) {
        dropped.insert(dropped.end(), std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
    }
    jobs.clear();
    finishedJobs.clear();
}

// The pointers carry no ownership: a later Tick or Dispose may release the jobs behind them.
std::vector<TimedJobController*> TimedJobsSystem::CurrentJobs() const {
    std::vector<TimedJobController*> all;
    all.reserve(jobs.size());
    for (const auto& job : jobs) all.push_back(job.get());
    return all;
}

void TimedJobsSystem::Tick(float deltaTime) {
    if (ticking) {
        Platform::Engine::Log::Error("#TimedJobs# the timed jobs cannot be ticked from inside their own tick");
        return;
    }
    ticking = true;
    const unsigned walked = generation;
    // Taken before the walk: with 3 jobs at the start, a fourth created by a callback sits at
    // index 3 and is not reached.
    const std::size_t count = jobs.size();
    for (std::size_t i = 0; i < count; ++i) {
        // By index and taken again each time: a callback may grow the list.
        TimedJobController& job = *jobs[i];
        job.Tick(deltaTime);
        // This must come before the job is noted as finished: Dispose has already cleared
        // finishedJobs, and jobs may hold new entries by now.
        if (generation != walked) break;
        // Also catches a job finished outside the tick or by Load, for which job.Tick returned
        // without doing anything.
        if (job.IsFinished()) finishedJobs.push_back(&job);
    }
    ticking = false;
    if (generation != walked) {
        dropped.clear();
        return;
    }
    if (!finishedJobs.empty()) {
        // The finished jobs are in list order: one pass takes them out.
        auto next = finishedJobs.begin();
        // With jobs 1, 2 and 3, of which 1 and 3 finished, next matches 1, waits on 3 while 2 is
        // kept, then matches 3. It is captured by reference so that copies of the predicate share
        // one position.
        std::erase_if(jobs, [&](const std::shared_ptr<TimedJobController>& job) {
            if (next == finishedJobs.end() || job.get() != *next) return false;
            ++next;
            return true;
        });
        finishedJobs.clear();
    }
}

std::shared_ptr<TimedJobController> TimedJobsSystem::Create(float duration, TimedJobEffects effects,
                                                            ITimedJobEventsListener* listener) {
    return CreateWithSpeedFactor(duration, std::move(effects), defaultSpeedFactor, listener);
}

std::shared_ptr<TimedJobController> TimedJobsSystem::CreateWithSpeedFactor(
    float duration, TimedJobEffects effects, std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
    ITimedJobEventsListener* listener) {
    const std::int32_t id = lastGeneratedId + 1;
    // The id is spent before the factories run, so a failed creation leaves a gap: if 5 fails, the
    // next job is 6.
    lastGeneratedId = std::max(lastGeneratedId, id);
    std::unique_ptr<TimedJobModel> model = modelFactory.Create(id, duration, std::move(effects));
    std::shared_ptr<TimedJobController> job =
        model ? controllerFactory.Create(std::move(model), std::move(speedFactorService), listener) : nullptr;
    if (!job) {
        Platform::Engine::Log::Error("#TimedJobs# no job could be made for id " + std::to_string(id));
        return nullptr;
    }
    jobs.push_back(job);
    return job;
}

std::shared_ptr<TimedJobController> TimedJobsSystem::Find(std::int32_t id) const {
    auto at = std::lower_bound(jobs.begin(), jobs.end(), id,
                               [](const auto& job, std::int32_t wanted) { return job->Id() < wanted; });
    // The search stops at the first id not below the wanted one. Looking for 2 among 1 and 3 lands
    // on 3, and this test turns that into null.
    return at != jobs.end() && (*at)->Id() == id ? *at : nullptr;
}

std::vector<TimedJobController*> TimedJobsSystem::Find(const Filter& filter) const {
    std::vector<TimedJobController*> found;
    for (const auto& job : jobs)
        if (filter(*job)) found.push_back(job.get());
    return found;
}

} // namespace Tamsel::TimedJobs
