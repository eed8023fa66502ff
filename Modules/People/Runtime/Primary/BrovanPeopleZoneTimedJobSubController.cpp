#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleView.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Sequence.h"

namespace Tamsel::Brovan::People {

using Tamsel::TimedJobs::TimedJobController;

BrovanPeopleZoneTimedJobSubController::~BrovanPeopleZoneTimedJobSubController() { Release(); }

void BrovanPeopleZoneTimedJobSubController::Inject(Platform::DI::DiContainer& container) {
    timedJobsSystem = container.TryResolve<Tamsel::TimedJobs::ITimedJobsSystem>();
}

void BrovanPeopleZoneTimedJobSubController::Initialize(Tamsel::Fsm::IFsm* peopleFsm, IBrovanPeopleView* view) {
    fsm = peopleFsm;
    peopleView = view;
    shouldSendEvents = true;
}

void BrovanPeopleZoneTimedJobSubController::PlaceViewAtPerson(TimedJobController& job) const {
    if (Tamsel::TimedJobs::ITimedJobView* view = job.View())
        if (peopleView) view->SetPosition(peopleView->Position());
}

void BrovanPeopleZoneTimedJobSubController::Send(std::string_view eventName) const {
    if (shouldSendEvents && fsm) person.SendEvent(eventName);
}

void BrovanPeopleZoneTimedJobSubController::OnJobStarted(TimedJobController& job) {
    currentJob = timedJobsSystem ? timedJobsSystem->Find(job.Id()) : std::shared_ptr<TimedJobController>();
    // Bound as it is spawned; a working job shows its start as it binds.
    job.SpawnInWorld();
    PlaceViewAtPerson(job);
    Send(JOB_STARTED);
}

void BrovanPeopleZoneTimedJobSubController::OnJobProgress(TimedJobController& job) { PlaceViewAtPerson(job); }

void BrovanPeopleZoneTimedJobSubController::OnJobFinished(TimedJobController& job) {
    std::shared_ptr<TimedJobController> held = currentJob.lock();
    if (held.get() != &job) held = timedJobsSystem ? timedJobsSystem->Find(job.Id()) : nullptr;
    currentJob.reset();
    // A job restored past its end finishes without having started: it has no view to show off.
    if (job.View()) {
        Platform::Engine::SceneObject* body = peopleView ? &peopleView->Transform().gameObject() : nullptr;
        if (held && body) {
            // The job has shown its finish already (it does so before it tells its listener). The view goes back
            // to its pool later, unless the person's body (and the pool with its scene) went first.
            Platform::Tween::Sequence::Create(body->world())
                .AppendInterval(FINISH_VIEW_SECONDS)
                .AppendCallback([held] { held->DespawnFromWorld(); })
                .SetLink(body->aliveHandle());
        } else {
            job.DespawnFromWorld();
        }
    }
    Send(JOB_FINISHED);
}

void BrovanPeopleZoneTimedJobSubController::CancelCurrentJob() {
    std::shared_ptr<TimedJobController> job = currentJob.lock();
    if (!job) return;
    shouldSendEvents = false;
    job->Finish();
    shouldSendEvents = true;
}

void BrovanPeopleZoneTimedJobSubController::Dispose() {
    if (std::shared_ptr<TimedJobController> job = currentJob.lock()) job->Finish();
    Release();
}

void BrovanPeopleZoneTimedJobSubController::Release() {
    if (std::shared_ptr<TimedJobController> job = currentJob.lock())
        if (job->Listener() == this) job->SetListener(nullptr);
    currentJob.reset();
}

} // namespace Tamsel::Brovan::People
