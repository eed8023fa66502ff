#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

// A city ("OFFICE_01" is the first), a row of the game-data sheet "cities"; its other fields come with the feature
// that reads them.
struct BrovanCityStaticModel {
    virtual ~BrovanCityStaticModel() = default;

    std::string id;
    // The money vault's capacity by vault level (index level - 1).
    std::vector<double> moneyCapacity;

    static void Describe(Json::Members<BrovanCityStaticModel>& m) {
        m("id", &BrovanCityStaticModel::id);
        m("money_capacity", &BrovanCityStaticModel::moneyCapacity);
    }
};

} // namespace Tamsel::Brovan::Game
