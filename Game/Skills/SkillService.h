#pragma once

#include "Modules/Skills/Runtime/Primary/ISkillService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
}

namespace Tamsel::Brovan::Game::Skills {

// The features' search for the active skill whose effect they apply: the first in registry order.
class SkillService : public Brovan::Skills::ISkillService {
public:
    explicit SkillService(const Brovan::Skills::ISkillsSystem& skills) : skills(skills) {}
    explicit SkillService(Platform::DI::DiContainer& container);

    Brovan::Skills::IActiveSkill* SearchActiveSkill(Brovan::Skills::eSkillType skillType) const override;
    Brovan::Skills::IActiveSkill* SearchActiveSkillWithProcedureAffected(
        Brovan::Skills::eSkillType skillType, const std::string& procedureAffected) const override;

private:
    const Brovan::Skills::ISkillsSystem& skills;
};

} // namespace Tamsel::Brovan::Game::Skills
