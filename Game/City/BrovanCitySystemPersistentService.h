#pragma once

#include "Game/Save/Ports/ICitySystemPersistentService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::City {
class ICitySystem;
}

namespace Tamsel::Brovan::Game::City {

// The city level in the save: the city chosen for the next game scene when there is one, else the city shown
// (the first city before any is loaded); restoring loads that city.
class BrovanCitySystemPersistentService : public ICitySystemPersistentService {
public:
    explicit BrovanCitySystemPersistentService(Platform::DI::DiContainer& container);
    explicit BrovanCitySystemPersistentService(Tamsel::City::ICitySystem& cities) : cities(cities) {}

    int GeneratePersistentData() override;
    Platform::Async::Task<> LoadPersistentData(int cityLevel) override;

private:
    Tamsel::City::ICitySystem& cities;
};

} // namespace Tamsel::Brovan::Game::City
