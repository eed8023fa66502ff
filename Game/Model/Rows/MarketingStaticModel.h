#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A marketing campaign, a row of the game-data sheet "marketing"; its other fields come with the feature that reads
// them.
struct MarketingStaticModel {
    virtual ~MarketingStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<MarketingStaticModel>& m) { m("id", &MarketingStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
