#pragma once

#include "Platform/Async/Task.h"

#include <map>
#include <memory>

namespace Tamsel::City {

class CityController;

// The firm's cities, one controller per city row, numbered from 1, and the one whose scene is loaded.
class ICitySystem {
public:
    using CityMap = std::map<int, std::unique_ptr<CityController>>;

    virtual ~ICitySystem() = default;
    // The city whose scene is loaded, or null.
    virtual CityController* CurrentLoadedCity() const = 0;
    // The city chosen for the next game scene, or null.
    virtual CityController* CityToLoad() const = 0;
    virtual const CityMap& Cities() const = 0;
    // Disposes every city controller it holds and creates one per city row.
    virtual void Initialize() = 0;
    // Disposes the current city's scene, then every city controller.
    virtual Platform::Async::Task<> Dispose() = 0;
    // Ticks the city currently loaded.
    virtual void Tick(float deltaTime) = 0;
    // Unloads the current city's scene, loads the city's own and rescans the walking grid; completes with
    // the city, or null (logged) when there is no city of that number.
    virtual Platform::Async::Task<CityController*> LoadCity(int cityNumber) = 0;
    // Chooses the city for the next game scene; a number without a city is logged and keeps the choice.
    virtual void SetCityToLoad(int cityLevel) = 0;
    virtual CityController* FindCity(int cityNumber) const = 0;
    virtual bool CanUnlockCity(int cityLevel) const = 0;
    virtual bool IsCityUnlocked(int cityLevel) const = 0;
    virtual bool IsCurrentCity(int cityLevel) const = 0;
};

} // namespace Tamsel::City
