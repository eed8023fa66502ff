#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::City {

// A city of the game data: "OFFICE_" and its number in two digits, the scene that holds its office building,
// and the money a new city save would start with.
struct CityStaticModel {
    virtual ~CityStaticModel() = default;

    std::string id;
    std::string sceneName;
    double initialMoney = 0;

    static void Describe(Json::Members<CityStaticModel>& m) {
        m("id", &CityStaticModel::id);
        m("scene", &CityStaticModel::sceneName);
        m("initial_money", &CityStaticModel::initialMoney, Json::NotNegative);
    }
};

} // namespace Tamsel::City
