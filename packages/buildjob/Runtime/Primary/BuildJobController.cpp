/*
 * Runs one timed job whose elapsed time grows by the tick's delta multiplied by the current speed
 * factor, and reports its course to an optional listener. A job begins through a start or a load,
 * advances by ticks, and ends when the elapsed time reaches the base duration. Stopping also drops
 * the listener, so nothing is reported after that.
 */
#include "packages/buildjob/Runtime/Primary/BuildJobController.h"

#include "packages/buildjob/Runtime/Secondary/IBuildJobBonusProvider.h"
#include "packages/buildjob/Runtime/Secondary/IBuildJobListener.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <utility>

namespace Tamsel::BuildJob {

BuildJobController::BuildJobController(std::vector<float> speedFactors, float duration, IBuildJobListener* listener,
                                       const IBuildJobBonusProvider* bonusProvider)
    : model(std::move(speedFactors), duration), listener(listener), bonusProvider(bonusProvider) {
    if (model.speedFactors.empty())
        Platform::Engine::Log::Error("#BUILD# A build job was given no speed factors: it cannot advance.");
}

// With three factors, level 7 becomes 2. The inner max keeps the upper bound at 0 for an empty
// list, since std::clamp needs bounds in order.
std::int32_t BuildJobController::ClampLevel(std::int32_t level) const {
    const auto last = static_cast<std::int32_t>(model.speedFactors.size()) - 1;
    return std::clamp(level, 0, std::max(last, 0));
}

float BuildJobController::SpeedFactor() const {
    if (model.speedFactors.empty()) return 0.0f;
    const float bonus = bonusProvider ? bonusProvider->Bonus() : 1.0f;
    return bonus * model.speedFactors[static_cast<std::size_t>(ClampLevel(model.speedLevel))];
}

// A base duration of 60 at factor 3 takes 20. A factor of 0 falls back to the base duration, which
// avoids dividing by zero.
float BuildJobController::Duration() const {
    const float factor = SpeedFactor();
    return factor > 0.0f ? model.duration / factor : model.duration;
}

float BuildJobController::RemainingDuration() const { return Duration() * (1.0f - Progress()); }

float BuildJobController::Progress() const {
    // A job without a positive duration is judged by comparison, as the division below would be by
    // zero.
    if (!(model.duration > 0.0f)) return model.timeElapsed >= model.duration ? 1.0f : 0.0f;
    return std::clamp(model.timeElapsed / model.duration, 0.0f, 1.0f);
}

void BuildJobController::StartJob() {
    model.timeElapsed = 0.0f;
    model.speedLevel = 0;
    isWorking = true;
    if (listener) listener->OnBuildJobStarted();
}

void BuildJobController::Tick(float deltaTime) {
    if (!isWorking) return;
    // Speed scales what is added, not the duration, so a change of level keeps the progress
    // already made.
    model.timeElapsed += SpeedFactor() * deltaTime;
    if (model.duration <= model.timeElapsed) {
        FinishJob();
        return;
    }
    if (listener) listener->OnBuildJobUpdated(Progress());
}

void BuildJobController::FinishJob() {
    if (!isWorking) return;
    // The listener is told first, because Stop clears the pointer.
    if (listener) listener->OnBuildJobFinished();
    Stop();
}

void BuildJobController::Stop() {
    model.speedLevel = 0;
    listener = nullptr;
    isWorking = false;
}

void BuildJobController::SetSpeedLevel(std::int32_t speedLevel) {
    model.speedLevel = ClampLevel(speedLevel);
    if (listener) listener->OnBuildJobSpeedChanged(model.speedLevel);
}

BuildJobSaveModel BuildJobController::Save() const {
    return BuildJobSaveModel{model.duration, model.timeElapsed, model.speedLevel};
}

void BuildJobController::Load(const BuildJobSaveModel& saveModel) {
    // Clamped again, since the saved level may exceed the present list of factors. The saved
    // duration is not read: the one given at construction decides whether the job has ended.
    model.speedLevel = ClampLevel(saveModel.speedLevel);
    model.timeElapsed = saveModel.timeElapsed;
    if (model.timeElapsed < model.duration) {
        isWorking = true;
        if (listener) listener->OnBuildJobStarted();
        if (listener) listener->OnBuildJobUpdated(Progress());
        return;
    }
    // Ended while away: reported once, and then the job is as finished as FinishJob leaves it, so that a later
    // tick cannot report the end a second time.
    if (listener) listener->OnBuildJobFinished();
    // FinishJob is not used here because it ignores a job that is not marked as working, and this
    // path never sets that mark.
    Stop();
}

} // namespace Tamsel::BuildJob
