#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// What a timed sale shows, a row of the game-data sheet "salesInfo"; its other fields come with the feature that
// reads them.
struct BrovanSaleInfoStaticModel {
    virtual ~BrovanSaleInfoStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<BrovanSaleInfoStaticModel>& m) { m("id", &BrovanSaleInfoStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
