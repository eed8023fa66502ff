#pragma once

#include "Modules/Employees/Runtime/Primary/EmployeesSystemPersistentModel.h"

namespace Tamsel::Brovan::Game {

// The hired employees.
using EmployeesSystemPersistentModel = Brovan::Employees::EmployeesSystemPersistentModel;

} // namespace Tamsel::Brovan::Game
