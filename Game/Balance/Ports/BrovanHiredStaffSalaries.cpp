/*
 * Lists the salaries of the hired employees, from a registry given at construction or looked up in
 * the container on first use.
 */
#include "Game/Balance/Ports/BrovanHiredStaffSalaries.h"

#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Balance {

std::vector<double> BrovanHiredStaffSalaries::HiredEmployeeSalaries() const {
    // Only a found registry is kept; after a failed lookup the next call tries again.
    if (!employees && container) employees = container->TryResolve<Employees::EmployeesSystem>();
    std::vector<double> salaries;
    if (!employees) return salaries;
    for (const auto& [id, employee] : employees->HiredEmployees())
        if (const People::BrovanPeopleModel* model = employee->brovanModel())
            salaries.push_back(model->brovanStaticModel.salary);
    return salaries;
}

} // namespace Tamsel::Brovan::Game::Balance
