#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <vector>

namespace Tamsel::Brovan::Game {

// One record per skill. Stand-in until the skills issue gives the record its own fields: only what the save's rules
// read is here, and members a stored root holds beyond these are skipped when it is read.
struct SkillsSystemPersistentModel {
    struct Skill {
        static void Describe(Json::Members<Skill>&) {}
    };

    std::vector<Skill> skills;

    static void Describe(Json::Members<SkillsSystemPersistentModel>& m) {
        m("skills", &SkillsSystemPersistentModel::skills);
    }
};

} // namespace Tamsel::Brovan::Game
