/*
 * Finds a running skill by its type, optionally narrowed to one procedure, by giving the skills
 * system a condition to search with. Nothing is cached, so each call looks at the skills' current
 * state.
 */
#include "Game/Skills/SkillService.h"

#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Skills {

using namespace Brovan::Skills;

SkillService::SkillService(Platform::DI::DiContainer& container) : SkillService(container.Resolve<ISkillsSystem>()) {}

IActiveSkill* SkillService::SearchActiveSkill(eSkillType skillType) const {
    // Rows store their type as text, so the enum is converted once here instead of parsing each
    // row's type.
    const std::string type = ToString(skillType);
    return skills.FindFirst(
        [&](const SkillController& skill) { return skill.IsActive() && skill.Model().staticModel->type == type; });
}

IActiveSkill* SkillService::SearchActiveSkillWithProcedureAffected(eSkillType skillType,
                                                                   const std::string& procedureAffected) const {
    const std::string type = ToString(skillType);
    return skills.FindFirst([&](const SkillController& skill) {
        const SkillStaticModel& row = *skill.Model().staticModel;
        // The procedure must match exactly: an empty argument finds only rows whose procedure is
        // empty too.
        return skill.IsActive() && row.type == type && row.procedureAffected == procedureAffected;
    });
}

} // namespace Tamsel::Brovan::Game::Skills
