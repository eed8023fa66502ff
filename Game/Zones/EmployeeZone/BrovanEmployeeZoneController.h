#pragma once

#include "Modules/Employees/Runtime/Secondary/IEmployeeZone.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

#include <memory>

namespace Tamsel::Brovan::Game::Zones {

class BrovanZoneEmployeeSubController;

// A game zone worked by exactly one employee, kept by its employee sub-controller from Initialize to Dispose.
class BrovanEmployeeZoneController : public Brovan::Zones::BrovanZoneController,
                                     public Brovan::Employees::IEmployeeZone {
public:
    explicit BrovanEmployeeZoneController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);
    ~BrovanEmployeeZoneController() override;

    // Null outside Initialize .. Dispose.
    BrovanZoneEmployeeSubController* Employee() const { return employee.get(); }

    void Initialize() override;
    // The employee is not fired here: it stays with the registry.
    void Dispose() override;

    Tamsel::Zones::ZoneController& EmployeeZone() override { return *this; }
    Brovan::Employees::EmployeeController* AssociatedEmployee() const override;
    void AssignEmployee(Brovan::Employees::EmployeeController& value) override;
    void FreeEmployee() override;

private:
    std::unique_ptr<BrovanZoneEmployeeSubController> employee;
};

} // namespace Tamsel::Brovan::Game::Zones
