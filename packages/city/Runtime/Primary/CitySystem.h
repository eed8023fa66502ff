/*
 * Holds the city controllers by number, together with which one is loaded and which is chosen to
 * be loaded next. Initialize fills the map, LoadCity moves the loaded city, and Dispose unloads it
 * and empties the map. Pointers handed out by the getters and FindCity are borrowed and end with
 * the map's entries.
 */
#pragma once

#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::City {

class CitiesDictionary;
class ICityPathfindingSystem;
class ICityProgressService;

// The cities of the game data; at most one has its scene loaded.
class CitySystem : public ICitySystem {
public:
    explicit CitySystem(Platform::DI::DiContainer& container);
    CitySystem(CitiesDictionary& dictionary, ICityPathfindingSystem& pathfinding, ICityProgressService& progress)
        : dictionary(dictionary), pathfinding(pathfinding), progress(progress) {}
    ~CitySystem() override;

    CityController* CurrentLoadedCity() const override { return currentLoadedCity; }
    CityController* CityToLoad() const override { return cityToLoad; }
    const CityMap& Cities() const override { return cities; }
    void Initialize() override;
    Platform::Async::Task<> Dispose() override;
    void Tick(float deltaTime) override;
    Platform::Async::Task<CityController*> LoadCity(int cityNumber) override;
    void SetCityToLoad(int cityLevel) override;
    CityController* FindCity(int cityNumber) const override;
    bool CanUnlockCity(int cityLevel) const override;
    bool IsCityUnlocked(int cityLevel) const override;
    bool IsCurrentCity(int cityLevel) const override;

private:
    void DisposeControllers();

    // Held by reference, so all three collaborators must outlive the system.
    CitiesDictionary& dictionary;
    ICityPathfindingSystem& pathfinding;
    ICityProgressService& progress;
    CityMap cities;
    // Null when no city is loaded; already set while a city's scene is still loading.
    CityController* currentLoadedCity = nullptr;
    CityController* cityToLoad = nullptr;
};

} // namespace Tamsel::City
