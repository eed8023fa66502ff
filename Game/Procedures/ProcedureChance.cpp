/*
 * Decides a yes or no in two stages, a matching active skill first and a random draw only when
 * there is none.
 */
#include "Game/Procedures/ProcedureChance.h"

#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::Game::Procedures {

bool SkillOrChance(const Skills::ISkillService& skills, Skills::eSkillType skillType, const std::string& procedureType,
                   float chance, Platform::Engine::Random& random) {
    if (Skills::IActiveSkill* skill = skills.SearchActiveSkillWithProcedureAffected(skillType, procedureType)) {
        skill->EffectApplied();
        return true;
    }
    // A draw can be exactly 0, which would pass a chance of 0 without the first test.
    return chance > 0.0f && random.Value() <= chance;
}

} // namespace Tamsel::Brovan::Game::Procedures
