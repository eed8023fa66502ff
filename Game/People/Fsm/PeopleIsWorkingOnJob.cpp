/*
 * Turns the state of the person's current zone job into one of two events, once on each entry.
 */
#include "Game/People/Fsm/PeopleIsWorkingOnJob.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleIsWorkingOnJob::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yesEvent", yesEvent);
    parameters.Bind("noEvent", noEvent);
}

void PeopleIsWorkingOnJob::OnEnter() {
    auto* jobs = Person ? Person->ZoneTimedJob() : nullptr;
    auto job = jobs ? jobs->CurrentJob() : nullptr;
    // A finished job can still be the current one, so holding a job is not enough for yesEvent; no
    // job gives noEvent.
    SendEvent(job && !job->IsFinished() ? yesEvent : noEvent);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
