/*
 * Ties the generic person controller to the employee classes: the model by a checked cast, the
 * save record by a fresh EmployeePersistentModel.
 */
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"

#include "Modules/Employees/Runtime/Primary/EmployeePersistentModel.h"

namespace Tamsel::Brovan::Employees {

EmployeeModel* EmployeeController::employeeModel() const { return dynamic_cast<EmployeeModel*>(brovanModel()); }

std::unique_ptr<People::BrovanPeoplePersistentModel> EmployeeController::GeneratePersistentModel() {
    return std::make_unique<EmployeePersistentModel>();
}

} // namespace Tamsel::Brovan::Employees
