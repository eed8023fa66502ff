#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A manager, a row of the game-data sheet "managers"; its other fields come with the feature that reads them.
struct BrovanManagerStaticModel {
    virtual ~BrovanManagerStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<BrovanManagerStaticModel>& m) { m("id", &BrovanManagerStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
