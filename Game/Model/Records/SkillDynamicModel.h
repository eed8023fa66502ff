#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A lawyer skill as the server holds it (the dynamic model's "premiumResearches").
struct SkillDynamicModel {
    virtual ~SkillDynamicModel() = default;

    // The id of its "premiumResearches" row.
    std::string templateId;
    int level = 0;
    int tokens = 0;

    static void Describe(Json::Members<SkillDynamicModel>& m) {
        m("templateId", &SkillDynamicModel::templateId);
        m("level", &SkillDynamicModel::level);
        m("tokens", &SkillDynamicModel::tokens);
    }
};

} // namespace Tamsel::Brovan::Game
