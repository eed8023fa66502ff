#pragma once

namespace Tamsel::Brovan::Skills {

class SkillController;

// The effects a skill has at once when activated, and their undoing when it ends.
class ISkillApplicatorService {
public:
    virtual ~ISkillApplicatorService() = default;
    virtual void ApplySkill(SkillController& skill) = 0;
    virtual void DeapplySkill(SkillController& skill) = 0;
};

} // namespace Tamsel::Brovan::Skills
