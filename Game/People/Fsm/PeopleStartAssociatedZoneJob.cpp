/*
 * Starts a timed job in the zone a person is associated with and finishes without waiting for the
 * job to end.
 */
#include "Game/People/Fsm/PeopleStartAssociatedZoneJob.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleStartAssociatedZoneJob::OnEnter() {
    Tamsel::Zones::ZoneController* zone = AssociatedZoneOf(Person);
    // Person is read after a zone was found from it. Without timed jobs in the zone or a job part
    // on the person, no job is made and no event tells the graph.
    if (zone && zone->HasTimedJobs() && Person->ZoneTimedJob())
        if (auto job = zone->TimedJobs().CreateJob(Person->ZoneTimedJob(), 0)) job->Start();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
