/*
 * Passes employee events on to the gameplay hub, the statistics and the delivery workers, holding
 * no state of its own beyond those links.
 */
#include "Game/Employees/BrovanEmployeesEventsListener.h"

#include "Game/Employees/Ports/IDeliveryWorkersRefresh.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Employees {

BrovanEmployeesEventsListener::BrovanEmployeesEventsListener(Platform::DI::DiContainer& c)
    : BrovanEmployeesEventsListener(c.TryResolve<Events::IGameplayEventsListener>(),
                                    c.TryResolve<Statistics::BrovanStatisticsService>(),
                                    c.Resolve<IDeliveryWorkersRefresh>()) {}

void BrovanEmployeesEventsListener::OnEmployeeHired(Brovan::Employees::EmployeeController& employee) {
    const People::BrovanPeopleModel* model = employee.brovanModel();
    // Both reports need the type from the model, so a hire without a model is reported to neither.
    if (!model) return;
    const std::string& type = model->brovanStaticModel.type;
    if (gameplayEvents) gameplayEvents->OnEmployeeHired(type);
    if (statistics) statistics->OnEmployeeHired(type);
}

void BrovanEmployeesEventsListener::OnEmployeeAssociatedToZone(Brovan::Employees::EmployeeController& employee) {
    // Passed on for an employee of whatever type; no filtering happens here.
    deliveryWorkers.OnAssociatedToZone(employee);
}

} // namespace Tamsel::Brovan::Game::Employees
