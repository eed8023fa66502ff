#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// An improvement tier, a row of the game-data sheet "improvementTiers"; its other fields come with the feature that
// reads them.
struct ImprovementTierStaticModel {
    virtual ~ImprovementTierStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<ImprovementTierStaticModel>& m) { m("id", &ImprovementTierStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
