#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Skills {

// A lawyer skill as the server holds it for the player (the dynamic model's "premiumResearches"): won and
// levelled through prizes, never changed here.
struct SkillDynamicModel {
    virtual ~SkillDynamicModel() = default;

    // The id of its "premiumResearches" row.
    std::string templateId;
    std::int32_t level = 0;
    // Collected towards the next level.
    std::int32_t tokens = 0;

    static void Describe(Json::Members<SkillDynamicModel>& m) {
        m("templateId", &SkillDynamicModel::templateId);
        m("level", &SkillDynamicModel::level);
        m("tokens", &SkillDynamicModel::tokens);
    }
};

} // namespace Tamsel::Brovan::Skills
