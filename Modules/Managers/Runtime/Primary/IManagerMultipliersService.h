#pragma once

namespace Tamsel::Brovan::Managers {

// The hired managers' sums that other rules read.
class IManagerMultipliersService {
public:
    virtual ~IManagerMultipliersService() = default;
    // The sum of the hired "Profits" managers' values.
    virtual float GetTotalProfitsMultiplier() const = 0;
    // The sum of the hired "Capacity" managers' values.
    virtual float GetTotalCapacityMultiplier() const = 0;
};

} // namespace Tamsel::Brovan::Managers
