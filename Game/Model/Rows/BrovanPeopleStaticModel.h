#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A kind of person, a row of the game-data sheet "people"; its other fields come with the feature that reads them.
struct BrovanPeopleStaticModel {
    virtual ~BrovanPeopleStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<BrovanPeopleStaticModel>& m) { m("id", &BrovanPeopleStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
