/*
 * Runs one timed job for a person by listening to it: the job's notices spawn its view, keep it at
 * the person's body and finally give it back. StartJob swaps the held job, while Tick and
 * FinishJob drive it. When a job with a view finishes, the holder lets go of it, and a tween
 * callback keeps the job alive until its view is returned.
 */
#include "packages/people/Runtime/Primary/PeopleTimedJobSubController.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobView.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Sequence.h"

#include <utility>

namespace Tamsel::People {

PeopleTimedJobSubController::~PeopleTimedJobSubController() { DropJob(); }

bool PeopleTimedJobSubController::IsWorkingOnJob() const { return currentJob && !currentJob->IsFinished(); }

void PeopleTimedJobSubController::StartJob(std::shared_ptr<TimedJobs::TimedJobController> job) {
    if (!job) return;
    // The old job is released first, so it no longer reports here. Passing the held job again does
    // not free it, as the parameter still shares it.
    DropJob();
    currentJob = std::move(job);
    currentJob->SetListener(this);
    currentJob->Start();
}

void PeopleTimedJobSubController::FinishJob() {
    if (currentJob) currentJob->Finish();
}

void PeopleTimedJobSubController::Tick(float deltaTime) {
    if (currentJob) currentJob->Tick(deltaTime);
}

void PeopleTimedJobSubController::DropJob() {
    // A job that has been given another listener meanwhile keeps it; only this holder's own
    // registration is cleared.
    if (currentJob && currentJob->Listener() == this) currentJob->SetListener(nullptr);
    currentJob.reset();
}

void PeopleTimedJobSubController::PlaceViewAtPerson(TimedJobs::TimedJobController& job) const {
    if (TimedJobs::ITimedJobView* view = job.View())
        if (IPeopleView* body = person.BaseView()) view->SetPosition(body->Position());
}

void PeopleTimedJobSubController::OnJobStarted(TimedJobs::TimedJobController& job) {
    // While the scope lives the person counts as dispatching, so a despawn caused by the calls
    // below waits until the handler is done with it.
    const PeopleController::DispatchScope scope(person);
    // Bound as it is spawned, and a working job shows its start as it binds.
    job.SpawnInWorld();
    PlaceViewAtPerson(job);
}

void PeopleTimedJobSubController::OnJobProgress(TimedJobs::TimedJobController& job) {
    const PeopleController::DispatchScope scope(person);
    PlaceViewAtPerson(job);
}

void PeopleTimedJobSubController::OnJobFinished(TimedJobs::TimedJobController& job) {
    const PeopleController::DispatchScope scope(person);
    if (!job.View()) return;
    // This copy outlives the reset below and carries the job into the delayed callback. It stays
    // empty for a job that is not the current one, whose view is then despawned at once.
    std::shared_ptr<TimedJobs::TimedJobController> held =
        currentJob.get() == &job ? currentJob : std::shared_ptr<TimedJobs::TimedJobController>();
    if (currentJob.get() == &job) currentJob->SetListener(nullptr);
    currentJob.reset();
    IPeopleView* body = person.BaseView();
    if (!held || !body) {
        job.DespawnFromWorld();
        return;
    }
    // The job has shown its finish already (it does so before it tells its listener). The view goes back to its
    // pool later, unless the person's body (and the pool with its scene) went first.
    Platform::Engine::SceneObject& object = body->Transform().gameObject();
    Platform::Tween::Sequence::Create(object.world())
        .AppendInterval(FINISH_VIEW_SECONDS)
        .AppendCallback([held] { held->DespawnFromWorld(); })
        .SetLink(object.aliveHandle());
}

} // namespace Tamsel::People
