/*
 * Reduces the city being played to one level number for the save, and loads a city again from such
 * a number. The two directions share unplacedLevel: a load that finds no city at all keeps the
 * number there, and the next save returns it instead of the default 1.
 */
#include "Game/City/BrovanCitySystemPersistentService.h"

#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::City {

using Platform::Engine::Log;

BrovanCitySystemPersistentService::BrovanCitySystemPersistentService(Platform::DI::DiContainer& container)
    : BrovanCitySystemPersistentService(container.Resolve<Tamsel::City::ICitySystem>()) {}

int BrovanCitySystemPersistentService::GeneratePersistentData() {
    if (const Tamsel::City::CityController* chosen = cities.CityToLoad()) return chosen->Model().level;
    if (const Tamsel::City::CityController* shown = cities.CurrentLoadedCity()) return shown->Model().level;
    // No city could be loaded: the level saved stays for the rows to come back.
    return unplacedLevel.value_or(1);
}

Platform::Async::Task<> BrovanCitySystemPersistentService::LoadPersistentData(int cityLevel) {
    // Drops the number kept by an earlier load, so that it cannot be saved again once a city is
    // found.
    unplacedLevel.reset();
    int level = cityLevel;
    if (!cities.FindCity(cityLevel)) {
        // A city-less game would save no zones; the first city is played instead.
        const auto first = cities.Cities().begin();
        if (first == cities.Cities().end()) {
            Log::Error("#City# The saved city level " + std::to_string(cityLevel) +
                       " has no city row, and there is none to play instead: no city is loaded.");
            unplacedLevel = cityLevel;
            co_return;
        }
        // The map's key is the level: with a saved level 9 and a first entry keyed 1, city 1 is
        // loaded.
        level = first->first;
        Log::Warning("#City# The saved city level " + std::to_string(cityLevel) + " has no city row: city " +
                     std::to_string(level) + " is played instead.");
    }
    Platform::Async::Task<Tamsel::City::CityController*> loaded = cities.LoadCity(level);
    co_await loaded;
}

} // namespace Tamsel::Brovan::Game::City
