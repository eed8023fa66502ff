#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A room of the firm, a row of the game-data sheet "zones"; its other fields come with the feature that reads them.
struct BrovanZoneStaticModel {
    virtual ~BrovanZoneStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<BrovanZoneStaticModel>& m) { m("id", &BrovanZoneStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
