/*
 * Starts a timed job in a zone named by id, with the person's job part passed along as the one
 * that hears of it. The action finishes on entry and does not wait for the job.
 */
#include "Game/People/Fsm/PeopleStartZoneJob.h"

#include "Game/People/Fsm/PeopleZoneLookups.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleStartZoneJob::Bind(Platform::Fsm::ActionParameters& parameters) { parameters.Bind("zoneId", zoneId); }

void PeopleStartZoneJob::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void PeopleStartZoneJob::OnEnter() {
    Tamsel::Zones::ZoneController* zone = FindZone(zonesSystem, zoneId.Value());
    // Here the zone comes from the registry and not from the person, so the person needs its own
    // null test. HasTimedJobs is asked before TimedJobs is used. When a test fails, the action
    // finishes without a job.
    if (zone && zone->HasTimedJobs() && Person && Person->ZoneTimedJob())
        if (auto job = zone->TimedJobs().CreateJob(Person->ZoneTimedJob())) job->Start();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
