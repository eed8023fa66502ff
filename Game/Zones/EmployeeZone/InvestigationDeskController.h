#pragma once

#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"

#include <memory>
#include <string_view>

namespace Tamsel::TimedJobs {
class TimedJobController;
}

namespace Tamsel::Brovan::Game::Zones {

// A desk worked by one employee that may hold one investigation job; the employee's machine hears when the job
// starts and ends. The job is not saved with the zone. Nothing in the game hands out such jobs yet, so in play
// a desk is a plain zone worked by one employee.
class InvestigationDeskController : public BrovanEmployeeZoneController {
public:
    static constexpr std::string_view INVESTIGATION_STARTED_EVENT = "INVESTIGATION_STARTED";
    static constexpr std::string_view INVESTIGATION_FINISHED_EVENT = "INVESTIGATION_FINISHED";

    using BrovanEmployeeZoneController::BrovanEmployeeZoneController;
    ~InvestigationDeskController() override;

    bool IsFree() const { return jobController == nullptr; }
    const std::shared_ptr<TimedJobs::TimedJobController>& Investigation() const { return jobController; }
    void SetInvestigation(std::shared_ptr<TimedJobs::TimedJobController> job);
    void RemoveInvestigation();

private:
    void Tell(std::string_view eventName);

    std::shared_ptr<TimedJobs::TimedJobController> jobController;
};

} // namespace Tamsel::Brovan::Game::Zones
