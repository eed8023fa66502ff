#pragma once

#include "Game/Save/Ports/ICitySystemPersistentService.h"

#include <optional>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::City {
class ICitySystem;
}

namespace Tamsel::Brovan::Game::City {

// The city level in the save: the city chosen for the next game scene when there is one, else the city shown
// (the first city before any is loaded); restoring loads that city, or the first city (logged) when the level
// has no city row. When there is no city at all, nothing is loaded and the level saved is written back as it was.
class BrovanCitySystemPersistentService : public ICitySystemPersistentService {
public:
    explicit BrovanCitySystemPersistentService(Platform::DI::DiContainer& container);
    explicit BrovanCitySystemPersistentService(Tamsel::City::ICitySystem& cities) : cities(cities) {}

    int GeneratePersistentData() override;
    Platform::Async::Task<> LoadPersistentData(int cityLevel) override;

private:
    Tamsel::City::ICitySystem& cities;
    std::optional<int> unplacedLevel;
};

} // namespace Tamsel::Brovan::Game::City
