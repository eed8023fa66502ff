#pragma once

#include "Modules/Skills/Runtime/Primary/eSkillType.h"

#include <string>

namespace Tamsel::Brovan::Skills {

class IActiveSkill;

// Finds the active skills whose effects the features apply.
class ISkillService {
public:
    virtual ~ISkillService() = default;
    // The first active skill of that type; null when none.
    virtual IActiveSkill* SearchActiveSkill(eSkillType skillType) const = 0;
    // The same, whose row also names that procedure (or document) as affected.
    virtual IActiveSkill* SearchActiveSkillWithProcedureAffected(eSkillType skillType,
                                                                 const std::string& procedureAffected) const = 0;
};

} // namespace Tamsel::Brovan::Skills
