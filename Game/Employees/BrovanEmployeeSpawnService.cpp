/*
 * Makes and removes employees through the people registry, which creates a general person from the
 * row's id; this service narrows it to an EmployeeController. Callers must be ready for a null
 * result.
 */
#include "Game/Employees/BrovanEmployeeSpawnService.h"

#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::Employees {

BrovanEmployeeSpawnService::BrovanEmployeeSpawnService(Platform::DI::DiContainer& container)
    : BrovanEmployeeSpawnService(container.Resolve<People::IBrovanPeopleSystem>()) {}

Brovan::Employees::EmployeeController* BrovanEmployeeSpawnService::CreateEmployee(std::string_view staticId) {
    People::BrovanPeopleController* person = people.CreateController(staticId);
    // Nothing is logged here when the registry makes no person.
    if (!person) return nullptr;
    auto* employee = dynamic_cast<Brovan::Employees::EmployeeController*>(person);
    if (!employee) {
        Platform::Engine::Log::Error("#Employees# The people row " + std::string(staticId) +
                                     " makes no EmployeeController.");
        // Without this the person would stay in the registry while the caller, given null, has no
        // handle to remove it.
        people.Remove(*person);
    }
    return employee;
}

void BrovanEmployeeSpawnService::DespawnEmployee(Brovan::Employees::EmployeeController& employee) {
    people.Remove(employee);
}

} // namespace Tamsel::Brovan::Game::Employees
