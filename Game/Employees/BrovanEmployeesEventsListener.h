/*
 * Declares the listener that stands between the employees module and the game's own services. Of
 * the four events it overrides, hiring and joining a zone are forwarded, while the other two do
 * nothing.
 */
#pragma once

#include "Modules/Employees/Runtime/Secondary/IEmployeesEventsListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}

namespace Tamsel::Brovan::Game::Employees {

class IDeliveryWorkersRefresh;

// A hire reaches the gameplay hub and the hiring counter of the employee's type; a delivery worker that joins
// a zone refreshes itself.
class BrovanEmployeesEventsListener : public Brovan::Employees::IEmployeesEventsListener {
public:
    // Either pointer may be null, which turns off that report alone. The listener owns none of the
    // three, so they must outlive it.
    BrovanEmployeesEventsListener(Events::IGameplayEventsListener* gameplayEvents,
                                  Statistics::BrovanStatisticsService* statistics,
                                  IDeliveryWorkersRefresh& deliveryWorkers)
        : gameplayEvents(gameplayEvents), statistics(statistics), deliveryWorkers(deliveryWorkers) {}
    explicit BrovanEmployeesEventsListener(Platform::DI::DiContainer& container);

    void OnEmployeeHired(Brovan::Employees::EmployeeController& employee) override;
    // The event carries no employee, so there is no type to report from it.
    void OnEmployeeFired() override {}
    void OnEmployeeAssociatedToZone(Brovan::Employees::EmployeeController& employee) override;
    void OnEmployeeFreeFromZone(Brovan::Employees::EmployeeController&) override {}

private:
    // Null when no hub is bound; tested before each use.
    Events::IGameplayEventsListener* gameplayEvents;
    Statistics::BrovanStatisticsService* statistics;
    IDeliveryWorkersRefresh& deliveryWorkers;
};

} // namespace Tamsel::Brovan::Game::Employees
