/*
 * Holds the desk's one investigation job and passes its start and end to the employee's machine as
 * events. With no employee at the desk the event is dropped.
 */
#include "Game/Zones/EmployeeZone/InvestigationDeskController.h"

#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"

#include <utility>

namespace Tamsel::Brovan::Game::Zones {

InvestigationDeskController::~InvestigationDeskController() = default;

void InvestigationDeskController::SetInvestigation(std::shared_ptr<TimedJobs::TimedJobController> job) {
    // The job is stored before the event goes out, so a machine that asks on hearing it finds the
    // desk taken.
    jobController = std::move(job);
    Tell(INVESTIGATION_STARTED_EVENT);
}

void InvestigationDeskController::RemoveInvestigation() {
    jobController.reset();
    Tell(INVESTIGATION_FINISHED_EVENT);
}

void InvestigationDeskController::Tell(std::string_view eventName) {
    if (BrovanZoneEmployeeSubController* employee = Employee()) employee->SendEventToLawyer(eventName);
}

} // namespace Tamsel::Brovan::Game::Zones
