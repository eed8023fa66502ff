#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Balance {

// An active skill whose effect is used up as it applies.
class IActiveSkill {
public:
    virtual ~IActiveSkill() = default;
    // A skill with charges loses one and ends at 0; an instant skill ends.
    virtual void EffectApplied() = 0;
};

// The skills the salaries ask of (the skills issue binds the game's skill service).
class ISkillService {
public:
    virtual ~ISkillService() = default;
    // The first active skill of that type, or null.
    virtual IActiveSkill* SearchActiveSkill(const std::string& skillType) = 0;
};

// Until the skills land: none is active.
class NoActiveSkills : public ISkillService {
public:
    IActiveSkill* SearchActiveSkill(const std::string&) override { return nullptr; }
};

} // namespace Tamsel::Brovan::Game::Balance
