#pragma once

namespace Tamsel::Brovan::Skills {

class SkillController;

// What a skill's activation costs is paid in (the game: energy).
class ISkillActivationCostService {
public:
    virtual ~ISkillActivationCostService() = default;
    virtual bool CanAffordActivationCost(const SkillController& skill, float cost) const = 0;
    // False, and nothing taken, when the cost cannot be paid.
    virtual bool SpendActivationCost(const SkillController& skill, float cost) = 0;
};

} // namespace Tamsel::Brovan::Skills
