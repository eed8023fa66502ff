#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <vector>

namespace Tamsel::Brovan::Game {

// The hired employees. Stand-in until the people issue gives the record its own fields: only what the save's rules
// read is here, and members a stored root holds beyond these are skipped when it is read.
struct EmployeesSystemPersistentModel {
    struct Employee {
        static void Describe(Json::Members<Employee>&) {}
    };

    std::vector<Employee> hiredEmployees;

    static void Describe(Json::Members<EmployeesSystemPersistentModel>& m) {
        m("hiredEmployees", &EmployeesSystemPersistentModel::hiredEmployees);
    }
};

} // namespace Tamsel::Brovan::Game
