#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Skills {

// What a skill keeps over a reload: its cooldown only.
struct SkillPersistentModel {
    std::string skillId;
    bool isOnCooldown = false;
    float cooldownTimeLeft = 0.0f;

    static void Describe(Json::Members<SkillPersistentModel>& m) {
        m("skillId", &SkillPersistentModel::skillId);
        m("isOnCooldown", &SkillPersistentModel::isOnCooldown);
        m("cooldownTimeLeft", &SkillPersistentModel::cooldownTimeLeft);
    }
};

} // namespace Tamsel::Brovan::Skills
