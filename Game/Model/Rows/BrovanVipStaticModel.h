#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A VIP visitor ("VIP_MONEY" is the default one), a row of the game-data sheet "vips"; its other fields come with
// the feature that reads them.
struct BrovanVipStaticModel {
    virtual ~BrovanVipStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<BrovanVipStaticModel>& m) { m("id", &BrovanVipStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
