#pragma once

namespace Tamsel::City {

// The walking grid, rescanned once a city is loaded.
class ICityPathfindingSystem {
public:
    virtual ~ICityPathfindingSystem() = default;
    virtual void Rebuild() = 0;
};

} // namespace Tamsel::City
