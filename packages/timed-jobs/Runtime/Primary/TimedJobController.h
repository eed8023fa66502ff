#pragma once

#include "packages/timed-jobs/Runtime/Primary/TimedJobModel.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobSaveModel.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::TimedJobs {

class ITimedJobEventsListener;
class ITimedJobSpeedFactorService;
class ITimedJobView;
class ITimedJobViewsPool;

// One job: it advances by the frame time times its speed factor while working, tells its listener, drives a
// bound view, and is saved as a small record. The jobs system holds it while it is registered; whoever keeps a
// share of it may still read it once it has been removed.
class TimedJobController {
public:
    // The speed-factor service may be null (the speed of 1), and so may the listener (nobody is told).
    TimedJobController(std::unique_ptr<TimedJobModel> model,
                       std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
                       ITimedJobEventsListener* listener);
    virtual ~TimedJobController() = default;
    TimedJobController(const TimedJobController&) = delete;
    TimedJobController& operator=(const TimedJobController&) = delete;

    // The views pool, when one is bound.
    void Inject(Platform::DI::DiContainer& container);

    TimedJobModel& Model() const { return *model; }
    std::int32_t Id() const { return model->id; }
    // Work done over the duration, 0 to 1; 1 for a job of no duration.
    float Progress() const;
    bool IsWorking() const { return isWorking; }
    void SetIsWorking(bool value) { isWorking = value; }
    bool IsFinished() const { return isFinished; }
    void SetIsFinished(bool value) { isFinished = value; }
    ITimedJobView* View() const { return view; }
    void SetView(ITimedJobView* value) { view = value; }
    // Who is told of the job. An owner that goes before its job sets another (or none) first.
    ITimedJobEventsListener* Listener() const { return listener; }
    void SetListener(ITimedJobEventsListener* value) { listener = value; }

    void Start();
    void Tick(float deltaTime);
    // Ends the job at once; nothing when it has finished already.
    void Finish();
    void ApplyEffects(float progress);
    TimedJobSaveModel Save() const;
    // Puts the saved work back; the job keeps the duration its creator gave it. A record whose work has reached
    // that duration finishes the job, which the jobs system then removes at its next tick.
    void Load(const TimedJobSaveModel& saveModel);

    void BindView(ITimedJobView& value);
    void UnbindView() { view = nullptr; }
    // A view from the pool, bound; null without a pool or when the pool has none.
    virtual ITimedJobView* SpawnInWorld();
    virtual void DespawnFromWorld();

private:
    std::unique_ptr<TimedJobModel> model;
    std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService;
    ITimedJobEventsListener* listener;
    ITimedJobView* view = nullptr;
    ITimedJobViewsPool* viewsPool = nullptr;
    bool isWorking = false;
    bool isFinished = false;
};

} // namespace Tamsel::TimedJobs
