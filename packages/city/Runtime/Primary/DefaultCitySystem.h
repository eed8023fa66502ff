#pragma once

#include "packages/city/Runtime/Primary/ICitySystem.h"

namespace Tamsel::City {

// Stand-in until the cities land: no city is ever loaded, and there is nothing to release.
class DefaultCitySystem : public ICitySystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    Platform::Async::Task<> Dispose() override { return Platform::Async::Task<>::Completed(); }
    CityController* CurrentLoadedCity() const override { return nullptr; }
};

} // namespace Tamsel::City
