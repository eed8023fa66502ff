#pragma once

#include "Modules/Employees/Runtime/Primary/IEmployeesSystem.h"

namespace Tamsel::Brovan::Employees {

// Stand-in until the employees land: nobody is hired.
class DefaultEmployeesSystem : public IEmployeesSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Employees
