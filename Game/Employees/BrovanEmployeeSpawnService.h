#pragma once

#include "Modules/Employees/Runtime/Secondary/IEmployeeSpawnService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::People {
class IBrovanPeopleSystem;
}

namespace Tamsel::Brovan::Game::Employees {

// Employees are people made by the people registry from their rows.
class BrovanEmployeeSpawnService : public Brovan::Employees::IEmployeeSpawnService {
public:
    explicit BrovanEmployeeSpawnService(Brovan::People::IBrovanPeopleSystem& people) : people(people) {}
    explicit BrovanEmployeeSpawnService(Platform::DI::DiContainer& container);

    // A person of a row that is no employee is let go again.
    Brovan::Employees::EmployeeController* CreateEmployee(std::string_view staticId) override;
    void DespawnEmployee(Brovan::Employees::EmployeeController& employee) override;

private:
    Brovan::People::IBrovanPeopleSystem& people;
};

} // namespace Tamsel::Brovan::Game::Employees
