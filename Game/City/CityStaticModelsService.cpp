/*
 * Finds a city's row in the game's static model by turning the city number into a row id.
 */
#include "Game/City/CityStaticModelsService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

#include <cstdio>

namespace Tamsel::Brovan::Game::City {

CityStaticModelsService::CityStaticModelsService(Platform::DI::DiContainer& container)
    : CityStaticModelsService(container.Resolve<BrovanGameStaticModel>()) {}

// City 1 gives "OFFICE_01". Two digits are the least written, not the most: city 100 gives
// "OFFICE_100".
std::string CityStaticModelsService::CityId(int cityNumber) {
    char id[32];
    std::snprintf(id, sizeof id, "OFFICE_%02d", cityNumber);
    return id;
}

int CityStaticModelsService::CitiesCount() const { return static_cast<int>(staticModel.Cities().size()); }

std::shared_ptr<const Tamsel::City::CityStaticModel> CityStaticModelsService::FindCityStaticModel(
    int cityNumber) const {
    return staticModel.GetCity(CityId(cityNumber));
}

} // namespace Tamsel::Brovan::Game::City
