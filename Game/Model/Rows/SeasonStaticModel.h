#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A season of the season pass ("SEASON_00", "SEASON_01", ...), a row of the game-data sheet "seasons"; its other
// fields come with the feature that reads them.
struct SeasonStaticModel {
    virtual ~SeasonStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<SeasonStaticModel>& m) { m("id", &SeasonStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
