#pragma once

namespace Tamsel::Brovan::Skills {

class SkillController;

// Hears a skill start, end and come off its cooldown.
class ISkillsEventsListener {
public:
    virtual ~ISkillsEventsListener() = default;
    virtual void OnActivated(SkillController& skill) = 0;
    virtual void OnDeactivated(SkillController& skill) = 0;
    virtual void OnFinishedCooldown(SkillController& skill) = 0;
};

} // namespace Tamsel::Brovan::Skills
