#pragma once

namespace Tamsel::Brovan::Employees {

// The registry of salaried employees.
class IEmployeesSystem {
public:
    virtual ~IEmployeesSystem() = default;
    // Creates an empty employee registry.
    virtual void Initialize() = 0;
    // Despawns every employee and empties the registry.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Employees
