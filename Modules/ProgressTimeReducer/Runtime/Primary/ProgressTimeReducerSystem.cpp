/*
 * Keeps two maps by progress id: the running lock, held as a timed job, and the count of videos
 * used. StartCooldown fills both, with this system as the job's listener, and OnJobFinished
 * removes only the lock. The count therefore outlives each lock and goes back only through
 * Initialize, Dispose or a loaded record. Lock length and video limit are looked up by the wait's
 * full duration.
 */
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerSystem.h"

#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerConfigProvider.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "Platform/Common/Saturating.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <cmath>

namespace Tamsel::Brovan::ProgressTimeReducer {

ProgressTimeReducerSystem::ProgressTimeReducerSystem(Platform::DI::DiContainer& container)
    : ProgressTimeReducerSystem(container.Resolve<TimedJobs::ITimedJobsSystem>(),
                                container.Resolve<IProgressTimeReducerConfigProvider>()) {}

ProgressTimeReducerSystem::~ProgressTimeReducerSystem() { ReleaseCooldowns(); }

std::int32_t ProgressTimeReducerSystem::GetReductionTime(std::int32_t timeRemaining) const {
    return config.GetReductionTime(timeRemaining);
}

// Rounds up to whole seconds, so 119.5 s left reads as 120. An id without a running cooldown gives
// 0.
std::int32_t ProgressTimeReducerSystem::GetRemainingCooldown(const std::string& progressId) const {
    const auto found = cooldowns.find(progressId);
    if (found == cooldowns.end() || !found->second) return 0;
    const TimedJobs::TimedJobModel& model = found->second->Model();
    // A saved cooldown is data: one past the int range saturates.
    return Platform::TruncateToInt32(std::ceil(model.duration - model.timeElapsed));
}

void ProgressTimeReducerSystem::StartCooldown(const std::string& progressId, std::int32_t maxProgressTime) {
    if (cooldowns.contains(progressId)) {
        Platform::Engine::Log::Error("Trying to start alredy started cooldown with id " + progressId);
        return;
    }
    auto job =
        timedJobs.Create(static_cast<float>(config.GetCooldown(maxProgressTime)), TimedJobs::TimedJobEffects{}, this);
    // Stored before Start, because OnJobFinished can only drop a job it finds in the map.
    if (job) {
        cooldowns[progressId] = job;
        job->Start();
    }
    // operator[] starts a new id at 0, so its first video makes the count 1. A refused second
    // start returned above and is not counted.
    std::int32_t& used = cooldownsPerProgress[progressId];
    used = Platform::SaturatingAdd(used, 1);
}

void ProgressTimeReducerSystem::Initialize() {
    ReleaseCooldowns();
    cooldownsPerProgress.clear();
}

void ProgressTimeReducerSystem::Dispose() {
    ReleaseCooldowns();
    cooldownsPerProgress.clear();
}

ProgressTimeReducerPersistentData ProgressTimeReducerSystem::GeneratePersistentData() const {
    ProgressTimeReducerPersistentData record;
    for (const auto& [id, job] : cooldowns)
        if (job) record.cooldowns[id] = job->Save();
    record.cooldownsPerProgress = cooldownsPerProgress;
    return record;
}

void ProgressTimeReducerSystem::LoadPersistentData(const ProgressTimeReducerPersistentData& record) {
    for (const auto& [id, saved] : record.cooldowns) {
        auto job = timedJobs.Create(saved.duration, TimedJobs::TimedJobEffects{}, this);
        if (!job) continue;
        // ReleaseCooldowns reaches only jobs still in the map, so a job about to be replaced has
        // to be detached here.
        if (auto previous = cooldowns.find(id); previous != cooldowns.end() && previous->second)
            previous->second->SetListener(nullptr);
        // Stored before the saved work goes back in: a cooldown that ran out meanwhile finishes in Load and
        // removes its entry at once.
        cooldowns[id] = job;
        job->Load(saved);
    }
    // The counts are replaced as a whole, while running cooldowns whose ids are not in the record
    // stay.
    cooldownsPerProgress = record.cooldownsPerProgress;
}

std::int32_t ProgressTimeReducerSystem::GetRemainingAds(const std::string& progressId,
                                                        std::int32_t maxProgressTime) const {
    const auto used = cooldownsPerProgress.find(progressId);
    // The result can be negative when more videos are recorded than the limit allows: limit 3 with
    // 5 used gives -2.
    return Platform::SaturatingSubtract(config.GetAdsLimit(maxProgressTime),
                                        used == cooldownsPerProgress.end() ? 0 : used->second);
}

void ProgressTimeReducerSystem::OnJobFinished(TimedJobs::TimedJobController& job) {
    // Jobs are matched by their own id, not by progress id. The erase invalidates the iterator, so
    // the loop must end there.
    for (auto it = cooldowns.begin(); it != cooldowns.end(); ++it)
        if (it->second && it->second->Id() == job.Id()) {
            cooldowns.erase(it);
            return;
        }
}

// The jobs hold a plain pointer to this system, so the destructor relies on this too.
void ProgressTimeReducerSystem::ReleaseCooldowns() {
    for (auto& [id, job] : cooldowns)
        if (job) job->SetListener(nullptr);
    cooldowns.clear();
}

} // namespace Tamsel::Brovan::ProgressTimeReducer
