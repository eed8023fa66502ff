#include "Game/City/BrovanCitySystemPersistentService.h"

#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::City {

BrovanCitySystemPersistentService::BrovanCitySystemPersistentService(Platform::DI::DiContainer& container)
    : BrovanCitySystemPersistentService(container.Resolve<Tamsel::City::ICitySystem>()) {}

int BrovanCitySystemPersistentService::GeneratePersistentData() {
    if (const Tamsel::City::CityController* chosen = cities.CityToLoad()) return chosen->Model().level;
    if (const Tamsel::City::CityController* shown = cities.CurrentLoadedCity()) return shown->Model().level;
    return 1;
}

Platform::Async::Task<> BrovanCitySystemPersistentService::LoadPersistentData(int cityLevel) {
    Platform::Async::Task<Tamsel::City::CityController*> loaded = cities.LoadCity(cityLevel);
    co_await loaded;
}

} // namespace Tamsel::Brovan::Game::City
