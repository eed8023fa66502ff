#pragma once

#include "packages/city/Runtime/Primary/CityStaticModel.h"

#include <memory>

namespace Tamsel::City {

// One city: its number (the city level) and its row.
struct CityModel {
    CityModel(int level, std::shared_ptr<const CityStaticModel> staticModel)
        : level(level), staticModel(std::move(staticModel)) {}

    int level;
    std::shared_ptr<const CityStaticModel> staticModel;
};

} // namespace Tamsel::City
