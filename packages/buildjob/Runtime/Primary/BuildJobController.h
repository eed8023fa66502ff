#pragma once

#include "packages/buildjob/Runtime/Primary/BuildJobModel.h"
#include "packages/buildjob/Runtime/Primary/BuildJobSaveModel.h"

#include <cstdint>
#include <vector>

namespace Tamsel::BuildJob {

class IBuildJobBonusProvider;
class IBuildJobListener;

// The build of one zone level: time built is added at the current speed each tick until it reaches the
// duration. The speed is the factor of the speed level (from a table that should hold at least one factor),
// times the bonus provider's bonus when there is one. Once finished the job drops its listener and reports
// nothing more. The listener and the provider outlive the job.
class BuildJobController {
public:
    // A table without factors is logged: such a job never advances.
    BuildJobController(std::vector<float> speedFactors, float duration, IBuildJobListener* listener,
                       const IBuildJobBonusProvider* bonusProvider);

    const BuildJobModel& Model() const { return model; }
    BuildJobModel& Model() { return model; }

    bool IsWorking() const { return isWorking; }
    void SetWorking(bool working) { isWorking = working; }
    std::int32_t SpeedLevel() const { return model.speedLevel; }

    // The bonus (1 without a provider) times the factor of the speed level; a level outside the table reads
    // its nearest factor, and an empty table gives 0.
    float SpeedFactor() const;
    float OriginalDuration() const { return model.duration; }
    // Seconds the whole build takes at the current speed (the duration itself while the speed is not above 0).
    float Duration() const;
    // Seconds still needed at the current speed.
    float RemainingDuration() const;
    // Time built over the duration, from 0 to 1.
    float Progress() const;

    // From nothing, at speed level 0; reports the start.
    void StartJob();
    // Nothing unless working. Builds `deltaTime` at the current speed; finishes when the duration is reached,
    // otherwise reports the progress.
    void Tick(float deltaTime);
    // Nothing unless working. Reports the end, then stops at speed level 0 without a listener.
    void FinishJob();
    void SpeedUp() { SetSpeedLevel(model.speedLevel + 1); }
    void SpeedDown() { SetSpeedLevel(model.speedLevel - 1); }
    // Keeps the level within the table and reports the level kept.
    void SetSpeedLevel(std::int32_t speedLevel);

    BuildJobSaveModel Save() const;
    // Takes the record's time built and speed level against this job's own duration: a job with time left
    // works on (started, then its progress reported), otherwise it reports its end and stops as FinishJob
    // leaves it.
    void Load(const BuildJobSaveModel& saveModel);

private:
    std::int32_t ClampLevel(std::int32_t level) const;
    // Not working, at speed level 0, reporting to no one.
    void Stop();

    BuildJobModel model;
    IBuildJobListener* listener;
    const IBuildJobBonusProvider* bonusProvider;
    bool isWorking = false;
};

} // namespace Tamsel::BuildJob
