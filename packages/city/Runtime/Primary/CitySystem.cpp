/*
 * Creates a controller for each city row, owns them, and switches between their scenes. Loading a
 * city first disposes the scene of the current one, then initializes the new one and rebuilds the
 * pathfinding. The current city and the city to load are plain pointers into the owned map, so
 * they are cleared whenever the map is.
 */
#include "packages/city/Runtime/Primary/CitySystem.h"

#include "packages/city/Runtime/Primary/CitiesDictionary.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Secondary/ICityPathfindingSystem.h"
#include "packages/city/Runtime/Secondary/ICityProgressService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <exception>
#include <string>

namespace Tamsel::City {

using Platform::Engine::Log;

CitySystem::CitySystem(Platform::DI::DiContainer& container)
    : CitySystem(container.Resolve<CitiesDictionary>(), container.Resolve<ICityPathfindingSystem>(),
                 container.Resolve<ICityProgressService>()) {}

CitySystem::~CitySystem() = default;

void CitySystem::DisposeControllers() {
    for (auto& [number, city] : cities) city->Dispose();
    cities.clear();
    currentLoadedCity = nullptr;
    cityToLoad = nullptr;
}

void CitySystem::Initialize() {
    DisposeControllers();
    const int count = dictionary.CitiesCount();
    // Numbers run from 1 to the count. One without a row is skipped, which leaves a gap in the map
    // that FindCity answers with null.
    for (int number = 1; number <= count; ++number) {
        std::unique_ptr<CityController> city = dictionary.CreateCity(number);
        if (!city) {
            Log::Error("Failed to create controller for city " + std::to_string(number));
            continue;
        }
        city->Initialize();
        cities.emplace(number, std::move(city));
    }
}

Platform::Async::Task<> CitySystem::Dispose() {
    // The scene goes first, since DisposeScene runs on the controller and must end before
    // DisposeControllers destroys it.
    if (CityController* current = currentLoadedCity) {
        Platform::Async::Task<> disposed = current->DisposeScene();
        co_await disposed;
        currentLoadedCity = nullptr;
    }
    DisposeControllers();
}

void CitySystem::Tick(float deltaTime) {
    if (currentLoadedCity) currentLoadedCity->Tick(deltaTime);
}

Platform::Async::Task<CityController*> CitySystem::LoadCity(int cityNumber) {
    CityController* city = FindCity(cityNumber);
    if (!city) {
        Log::Warning("No CityController for city " + std::to_string(cityNumber) + ". Ignoring LoadCity.");
        co_return nullptr;
    }
    // Also taken when the city asked for is the current one, so loading it again unloads and
    // reloads its scene.
    if (CityController* current = currentLoadedCity) {
        Platform::Async::Task<> disposed = current->DisposeScene();
        co_await disposed;
        currentLoadedCity = nullptr;
    }
    // Set before the scene is loaded, so during the load Tick, CurrentLoadedCity and IsCurrentCity
    // already go by the new city.
    currentLoadedCity = city;
    std::exception_ptr failed;
    try {
        Platform::Async::Task<> initialized = city->InitializeScene();
        co_await initialized;
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        // Nothing of the city stands: no city counts as loaded.
        currentLoadedCity = nullptr;
        std::rethrow_exception(failed);
    }
    // Reached only after a successful load, since a failure has been rethrown above; the
    // pathfinding is then rebuilt with the new scene in place.
    pathfinding.Rebuild();
    co_return city;
}

void CitySystem::SetCityToLoad(int cityLevel) {
    CityController* city = FindCity(cityLevel);
    if (!city) {
        Log::Warning("No city level " + std::to_string(cityLevel) + " found.");
        return;
    }
    // Only remembers the choice; LoadCity neither reads nor clears it. An unknown level leaves the
    // earlier choice standing.
    cityToLoad = city;
}

CityController* CitySystem::FindCity(int cityNumber) const {
    auto it = cities.find(cityNumber);
    return it == cities.end() ? nullptr : it->second.get();
}

bool CitySystem::CanUnlockCity(int cityLevel) const { return progress.CanUnlockCity(cityLevel); }

bool CitySystem::IsCityUnlocked(int cityLevel) const { return progress.IsCityUnlocked(cityLevel); }

bool CitySystem::IsCurrentCity(int cityLevel) const {
    return currentLoadedCity && currentLoadedCity->Model().level == cityLevel;
}

} // namespace Tamsel::City
