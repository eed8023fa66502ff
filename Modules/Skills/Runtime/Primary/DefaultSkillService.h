#pragma once

#include "Modules/Skills/Runtime/Primary/ISkillService.h"

namespace Tamsel::Brovan::Skills {

// Stand-in until the skills land: no skill is ever active.
class DefaultSkillService : public ISkillService {
public:
    IActiveSkill* SearchActiveSkill(eSkillType) const override { return nullptr; }
    IActiveSkill* SearchActiveSkillWithProcedureAffected(eSkillType, const std::string&) const override {
        return nullptr;
    }
};

} // namespace Tamsel::Brovan::Skills
