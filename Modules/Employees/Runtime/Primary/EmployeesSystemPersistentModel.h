#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Employees/Runtime/Primary/EmployeePersistentModel.h"

#include <vector>

namespace Tamsel::Brovan::Employees {

// The hired (salaried) employees, in the registry's order.
struct EmployeesSystemPersistentModel {
    std::vector<EmployeePersistentModel> hiredEmployees;

    static void Describe(Json::Members<EmployeesSystemPersistentModel>& m) {
        m("hiredEmployees", &EmployeesSystemPersistentModel::hiredEmployees);
    }
};

} // namespace Tamsel::Brovan::Employees
