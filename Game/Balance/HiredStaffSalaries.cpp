/*
 * Collects the salaries of the hired lawyers and employees from whatever registries the container
 * holds at the moment of the call. Nothing is kept between calls, so a registry bound later is
 * found by the next one.
 */
#include "Game/Balance/HiredStaffSalaries.h"

#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Balance {

std::vector<double> HiredStaffSalaries::HiredLawyerSalaries() const {
    const IHiredLawyerSalaries* lawyers = container.TryResolve<IHiredLawyerSalaries>();
    return lawyers ? lawyers->HiredLawyerSalaries() : std::vector<double>{};
}

std::vector<double> HiredStaffSalaries::HiredEmployeeSalaries() const {
    std::vector<double> salaries;
    const auto* employees = container.TryResolve<Employees::EmployeesSystem>();
    if (!employees) return salaries;
    // An employee without a model is left out, so the list can be shorter than the registry.
    for (const auto& [id, employee] : employees->HiredEmployees())
        if (const People::BrovanPeopleModel* model = employee->brovanModel())
            salaries.push_back(model->brovanStaticModel.salary);
    return salaries;
}

} // namespace Tamsel::Brovan::Game::Balance
