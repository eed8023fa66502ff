#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A prestige rank ("RANK_" and its level), a row of the game-data sheet "prestigeRanks"; its other fields come with
// the feature that reads them.
struct PrestigeRankStaticModel {
    virtual ~PrestigeRankStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<PrestigeRankStaticModel>& m) { m("id", &PrestigeRankStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
