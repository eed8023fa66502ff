#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A room improvement, a row of the game-data sheet "improvements"; its other fields come with the feature that reads
// them.
struct ImprovementStaticModel {
    virtual ~ImprovementStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<ImprovementStaticModel>& m) { m("id", &ImprovementStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
