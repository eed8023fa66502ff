#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Skills/Runtime/Primary/SkillPersistentModel.h"

#include <vector>

namespace Tamsel::Brovan::Skills {

// The skills' entry of the save: one record per skill, in registry order.
struct SkillsSystemPersistentModel {
    std::vector<SkillPersistentModel> skills;

    static void Describe(Json::Members<SkillsSystemPersistentModel>& m) {
        m("skills", &SkillsSystemPersistentModel::skills);
    }
};

} // namespace Tamsel::Brovan::Skills
