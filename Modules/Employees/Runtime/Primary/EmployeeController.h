#pragma once

#include "Modules/Employees/Runtime/Primary/EmployeeModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"

#include <memory>

namespace Tamsel::Brovan::Employees {

// A member of the staff: the game person that works in one employee zone.
class EmployeeController : public People::BrovanPeopleController {
public:
    using BrovanPeopleController::BrovanPeopleController;

    // The model as an employee's; null when it is of another class.
    EmployeeModel* employeeModel() const;

    // Told when the employee is fired, before it leaves its zone; kinds that carry something give it back.
    virtual void Fired() {}

protected:
    std::unique_ptr<People::BrovanPeoplePersistentModel> GeneratePersistentModel() override;
};

} // namespace Tamsel::Brovan::Employees
