/*
 * Creates a timed job on the worker's associated zone, starts it and finishes at once, without
 * waiting for the job to end.
 */
#include "Game/People/Fsm/ManufacturerStartAssociatedZoneJob.h"

#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/Zones/Runtime/Secondary/IGeneratorZone.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobSpeedFactorService.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

namespace Tamsel::Brovan::Game::People {

void ManufacturerStartAssociatedZoneJob::OnEnter() {
    Tamsel::Zones::ZoneController* zone = AssociatedZoneOf(Person);
    auto* generator = dynamic_cast<Zones::IGeneratorZone*>(zone);
    // The generator test must come first: casting a null zone gives null, so passing it proves
    // that `zone` can be dereferenced. When no job is created, nothing starts and the action still
    // finishes.
    if (generator && zone->HasTimedJobs() && Person->ZoneTimedJob())
        if (auto job = zone->TimedJobs().CreateJobWithSpeedFactor(Person->ZoneTimedJob(), 0,
                                                                  generator->CreateJobSpeedFactorService()))
            job->Start();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
