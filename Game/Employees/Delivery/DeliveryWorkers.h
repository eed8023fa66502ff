#pragma once

#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"
#include "Game/Employees/Ports/IDeliveryWorkersRefresh.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Employees {
class EmployeesSystem;
}
namespace Tamsel::Brovan::Game::People {
class BrovanPeopleClasses;
}

namespace Tamsel::Brovan::Game::Employees {

// The hired delivery workers as the employees' registry, the bonuses and the skills reach them.
class DeliveryWorkers : public IDeliveryWorkersRefresh, public Bonuses::IDeliveryWorkersSpeed {
public:
    DeliveryWorkers() = default;
    explicit DeliveryWorkers(Brovan::Employees::EmployeesSystem& employees) : employees(&employees) {}
    // The registry asks for this while it is made, so it is looked up when first needed.
    void Inject(Platform::DI::DiContainer& container) { this->container = &container; }

    // Its speed, its trolley and its bubble; nothing for another employee.
    void OnAssociatedToZone(Brovan::Employees::EmployeeController& employee) override;
    void UpdateDeliveryWorkersSpeed() override;

    // "DeliveryController" in the people class table.
    static void RegisterPeopleClass(People::BrovanPeopleClasses& classes);

private:
    Brovan::Employees::EmployeesSystem* Employees();

    Platform::DI::DiContainer* container = nullptr;
    Brovan::Employees::EmployeesSystem* employees = nullptr;
};

} // namespace Tamsel::Brovan::Game::Employees
