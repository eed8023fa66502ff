#pragma once

namespace Tamsel::Brovan::Employees {
class EmployeeController;
}

namespace Tamsel::Brovan::Game::Employees {

// What a delivery worker refreshes when it joins a zone (its speed, its documents bubble, its trolley); the
// delivery workers bind it.
class IDeliveryWorkersRefresh {
public:
    virtual ~IDeliveryWorkersRefresh() = default;
    // Nothing for an employee that is no delivery worker.
    virtual void OnAssociatedToZone(Brovan::Employees::EmployeeController& employee) = 0;
};

// Until there are delivery workers.
class NoDeliveryWorkersRefresh : public IDeliveryWorkersRefresh {
public:
    void OnAssociatedToZone(Brovan::Employees::EmployeeController&) override {}
};

} // namespace Tamsel::Brovan::Game::Employees
