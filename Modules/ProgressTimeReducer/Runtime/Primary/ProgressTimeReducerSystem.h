#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"

#include <map>
#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::TimedJobs {
class ITimedJobsSystem;
}

namespace Tamsel::Brovan::ProgressTimeReducer {

class IProgressTimeReducerConfigProvider;

// Each cooldown is a timed job of the jobs system, so it runs down with every frame and with the offline
// simulation's one tick; when it finishes the system drops it.
class ProgressTimeReducerSystem : public IProgressTimeReducerSystem, public TimedJobs::ITimedJobEventsListener {
public:
    ProgressTimeReducerSystem(TimedJobs::ITimedJobsSystem& timedJobs, const IProgressTimeReducerConfigProvider& config)
        : timedJobs(timedJobs), config(config) {}
    explicit ProgressTimeReducerSystem(Platform::DI::DiContainer& container);
    ~ProgressTimeReducerSystem() override;
    ProgressTimeReducerSystem(const ProgressTimeReducerSystem&) = delete;
    ProgressTimeReducerSystem& operator=(const ProgressTimeReducerSystem&) = delete;

    std::int32_t GetReductionTime(std::int32_t timeRemaining) const override;
    std::int32_t GetRemainingCooldown(const std::string& progressId) const override;
    void StartCooldown(const std::string& progressId, std::int32_t maxProgressTime) override;
    void Initialize() override;
    void Dispose() override;
    ProgressTimeReducerPersistentData GeneratePersistentData() const override;
    void LoadPersistentData(const ProgressTimeReducerPersistentData& record) override;
    std::int32_t GetRemainingAds(const std::string& progressId, std::int32_t maxProgressTime) const override;

    void OnJobStarted(TimedJobs::TimedJobController&) override {}
    void OnJobProgress(TimedJobs::TimedJobController&) override {}
    void OnJobFinished(TimedJobs::TimedJobController& job) override;

private:
    // Lets the jobs go without telling this system of them again.
    void ReleaseCooldowns();

    TimedJobs::ITimedJobsSystem& timedJobs;
    const IProgressTimeReducerConfigProvider& config;
    std::map<std::string, std::shared_ptr<TimedJobs::TimedJobController>> cooldowns;
    std::map<std::string, std::int32_t> cooldownsPerProgress;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
