#pragma once

#include "packages/city/Runtime/Secondary/ICityStaticModelsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::City {

// The city rows of the game data: one per city, city N under "OFFICE_" and N in two digits.
class CityStaticModelsService : public Tamsel::City::ICityStaticModelsService {
public:
    explicit CityStaticModelsService(Platform::DI::DiContainer& container);
    explicit CityStaticModelsService(const BrovanGameStaticModel& staticModel) : staticModel(staticModel) {}

    int CitiesCount() const override;
    std::shared_ptr<const Tamsel::City::CityStaticModel> FindCityStaticModel(int cityNumber) const override;

    static std::string CityId(int cityNumber);

private:
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::City
