#pragma once

namespace Tamsel::Brovan::Employees {

// An employee who carries documents, as its booth sees it: the booth's improvements set its speed, its level the
// trolley the worker pushes.
class IDeliveryWorker {
public:
    virtual ~IDeliveryWorker() = default;
    virtual void RefreshMovementSpeed() = 0;
    virtual void RefreshTrolleyLevel() = 0;
};

} // namespace Tamsel::Brovan::Employees
