#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A lawyer skill, a row of the game-data sheet "premiumResearches"; its other fields come with the feature that
// reads them.
struct SkillStaticModel {
    virtual ~SkillStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<SkillStaticModel>& m) { m("id", &SkillStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
