#pragma once

namespace Tamsel::Brovan::Season {

// What every season point earned is multiplied by.
class ISeasonPointsMultiplierService {
public:
    virtual ~ISeasonPointsMultiplierService() = default;
    virtual float GetPointsMultiplier() const = 0;
};

} // namespace Tamsel::Brovan::Season
