/*
 * Turns a matching active skill into a job speed factor, with a neutral 1 when there is no skill
 * service or no match.
 */
#include "Game/Zones/Generator/GeneratorTimedJobSpeedFactorService.h"

#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Skills/Runtime/Primary/eSkillType.h"

namespace Tamsel::Brovan::Game::Zones {

float GeneratorTimedJobSpeedFactorService::GetSpeedFactor() {
    Skills::IActiveSkill* skill =
        skills ? skills->SearchActiveSkillWithProcedureAffected(Skills::eSkillType::FASTER_GENERATOR, documentId)
               : nullptr;
    if (!skill) return 1.0f;
    // Reached only with a skill found, so a job at plain speed reports no effect.
    skill->EffectApplied();
    return skill->Value();
}

} // namespace Tamsel::Brovan::Game::Zones
