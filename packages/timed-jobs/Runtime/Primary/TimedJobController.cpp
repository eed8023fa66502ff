/*
 * Runs one job by adding weighted time to its model until the duration is reached. Start clears
 * earlier work, and Tick then either reports progress or hands over to Finish; at each stage the
 * effects are called first, then the view, then the listener. Load enters the same working or
 * finished states from a saved record, but tells the listener alone. The two flags decide whether
 * Tick and Finish do anything, and the bound view is a plain pointer that must stay valid until it
 * is unbound or replaced.
 */
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobSpeedFactorService.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobView.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobViewsPool.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>

namespace Tamsel::TimedJobs {

TimedJobController::TimedJobController(std::unique_ptr<TimedJobModel> model,
                                       std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
                                       ITimedJobEventsListener* listener)
    : model(std::move(model)), speedFactorService(std::move(speedFactorService)), listener(listener) {}

void TimedJobController::Inject(Platform::DI::DiContainer& container) {
    // Without a bound pool this stays null, and SpawnInWorld logs an error instead of giving a
    // view.
    viewsPool = container.TryResolve<ITimedJobViewsPool>();
}

float TimedJobController::Progress() const {
    // The negated test also catches a NaN duration, which a plain comparison with zero would let
    // through to the division.
    if (!(model->duration > 0.0f)) return 1.0f;
    return std::clamp(model->timeElapsed / model->duration, 0.0f, 1.0f);
}

void TimedJobController::Start() {
    isWorking = true;
    isFinished = false;
    model->timeElapsed = 0.0f;
    for (auto& effect : model->effects) effect->Start();
    if (view) view->ShowStart();
    if (listener) listener->OnJobStarted(*this);
}

void TimedJobController::Tick(float deltaTime) {
    if (!isWorking || isFinished) return;
    const float factor =
        speedFactorService ? speedFactorService->GetSpeedFactor() : TimedJobModel::DEFAULT_SPEED_FACTOR;
    model->timeElapsed += factor * deltaTime;
    // Reaching the duration exactly is enough: 1 of 4 seconds plus a step of 3 finishes. That tick
    // reports no progress of 1, only the finish.
    if (model->duration <= model->timeElapsed) {
        Finish();
        return;
    }
    const float progress = Progress();
    ApplyEffects(progress);
    if (view) view->ShowProgress(progress);
    if (listener) listener->OnJobProgress(*this);
}

void TimedJobController::Finish() {
    if (isFinished) return;
    // Both flags change before anyone is told, so a callback that calls Finish again returns at
    // once.
    isWorking = false;
    isFinished = true;
    for (auto& effect : model->effects) effect->Finish();
    if (view) view->ShowFinish();
    if (listener) listener->OnJobFinished(*this);
}

void TimedJobController::ApplyEffects(float progress) {
    for (auto& effect : model->effects) effect->Apply(progress);
}

TimedJobSaveModel TimedJobController::Save() const { return {model->duration, model->timeElapsed, model->speedFactor}; }

void TimedJobController::Load(const TimedJobSaveModel& saveModel) {
    model->timeElapsed = saveModel.timeElapsed;
    model->speedFactor = saveModel.speedFactor;
    // The saved duration is not read. With a duration of 10, saved work of 4 resumes at 0.4 and
    // saved work of 12 goes on to the finish below.
    if (model->duration > model->timeElapsed) {
        isWorking = true;
        isFinished = false;
        if (listener) listener->OnJobStarted(*this);
        if (listener) listener->OnJobProgress(*this);
        return;
    }
    // Finished while it was saved: marked so, or it would stay registered and idle for good.
    isWorking = false;
    isFinished = true;
    if (listener) listener->OnJobFinished(*this);
}

void TimedJobController::BindView(ITimedJobView& value) {
    view = &value;
    // A view bound to a running job has missed ShowStart, so it gets its own here.
    if (isWorking) view->ShowStart();
}

ITimedJobView* TimedJobController::SpawnInWorld() {
    if (!viewsPool) {
        Platform::Engine::Log::Error("#TimedJobs# job " + std::to_string(model->id) +
                                     " has no views pool to spawn a view from");
        return nullptr;
    }
    ITimedJobView* spawned = viewsPool->Spawn();
    if (spawned) BindView(*spawned);
    return spawned;
}

void TimedJobController::DespawnFromWorld() {
    ITimedJobView* held = view;
    // Let go before the pool gets the view back, since the pool may hand it to another job.
    view = nullptr;
    if (held && viewsPool) viewsPool->Despawn(*held);
}

} // namespace Tamsel::TimedJobs
