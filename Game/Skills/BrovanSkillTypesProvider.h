/*
 * Hands the names of the skill types to the skills module through its provider interface; it keeps
 * no state of its own.
 */
#pragma once

#include "Modules/Skills/Runtime/Primary/eSkillType.h"
#include "Modules/Skills/Runtime/Secondary/ISkillTypesProvider.h"

namespace Tamsel::Brovan::Game::Skills {

// The skill type names in order.
class BrovanSkillTypesProvider : public Brovan::Skills::ISkillTypesProvider {
public:
    std::vector<std::string> GetAllSkillTypes() const override { return Brovan::Skills::AllSkillTypeNames(); }
};

} // namespace Tamsel::Brovan::Game::Skills
