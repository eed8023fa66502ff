#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/city/Runtime/Primary/CityStaticModel.h"

#include <vector>

namespace Tamsel::Brovan::Game {

// A city ("OFFICE_01" is the first), a row of the game-data sheet "cities": the city module's row and the money
// vault's capacity by vault level (index level - 1, clamped to the array).
struct BrovanCityStaticModel : Tamsel::City::CityStaticModel {
    std::vector<double> moneyCapacity;

    static void Describe(Json::Members<BrovanCityStaticModel>& m) {
        m.Base<Tamsel::City::CityStaticModel>();
        m("money_capacity", &BrovanCityStaticModel::moneyCapacity);
    }
};

} // namespace Tamsel::Brovan::Game
