#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A city ("OFFICE_01" is the first), a row of the game-data sheet "cities"; its other fields come with the feature
// that reads them.
struct BrovanCityStaticModel {
    virtual ~BrovanCityStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<BrovanCityStaticModel>& m) { m("id", &BrovanCityStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
