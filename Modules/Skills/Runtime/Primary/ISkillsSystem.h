#pragma once

namespace Tamsel::Brovan::Skills {

// The skills the player activates for energy, one controller per skill row.
class ISkillsSystem {
public:
    virtual ~ISkillsSystem() = default;
    // Creates a skill controller per skill row.
    virtual void Initialize() = 0;
    // Ticks every skill.
    virtual void Tick(float deltaTime) = 0;
    // Refreshes each skill from its saved dynamic model.
    virtual void RefreshAllSkills() = 0;
    // Empties the registry.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Skills
