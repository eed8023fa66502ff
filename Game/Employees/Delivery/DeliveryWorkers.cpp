/*
 * Refreshes delivery workers when they join a zone or when their speed has to change, and enters
 * their class into the people class table. The employees' registry is either given at construction
 * or resolved from the container on first need and then kept.
 */
#include "Game/Employees/Delivery/DeliveryWorkers.h"

#include "Game/Employees/Delivery/DeliveryWorkerController.h"
#include "Game/People/BrovanPeopleClasses.h"
#include "Modules/Employees/Runtime/Primary/EmployeeModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Employees {

Brovan::Employees::EmployeesSystem* DeliveryWorkers::Employees() {
    // Only a successful lookup is kept: after a null result the next call asks the container
    // again. With neither a registry nor a container the result is null.
    if (!employees && container) employees = container->TryResolve<Brovan::Employees::EmployeesSystem>();
    return employees;
}

void DeliveryWorkers::OnAssociatedToZone(Brovan::Employees::EmployeeController& employee) {
    auto* worker = dynamic_cast<DeliveryWorkerController*>(&employee);
    if (!worker) return;
    worker->UpdateSpeed();
    worker->UpdateTrolleyLevel();
    worker->CheckDocumentsBubbleView();
}

void DeliveryWorkers::UpdateDeliveryWorkersSpeed() {
    Brovan::Employees::EmployeesSystem* registry = Employees();
    if (!registry) return;
    for (DeliveryWorkerController* worker :
         registry->Find<DeliveryWorkerController>([](const DeliveryWorkerController&) { return true; }))
        worker->UpdateSpeed();
}

void DeliveryWorkers::RegisterPeopleClass(People::BrovanPeopleClasses& classes) {
    classes.Register(
        std::string(DeliveryWorkerController::CONTROLLER_TYPE),
        People::BrovanPeopleClasses::EntryOf<DeliveryWorkerController, Brovan::Employees::EmployeeModel>());
}

} // namespace Tamsel::Brovan::Game::Employees
