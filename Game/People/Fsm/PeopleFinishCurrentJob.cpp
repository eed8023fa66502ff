/*
 * Ends the current zone job early, through the job itself; with no person, jobs part or current
 * job, the action simply finishes.
 */
#include "Game/People/Fsm/PeopleFinishCurrentJob.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleFinishCurrentJob::OnEnter() {
    if (auto* jobs = Person ? Person->ZoneTimedJob() : nullptr)
        if (auto job = jobs->CurrentJob()) job->Finish();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
