/*
 * Carries out the one-off effect of an instant skill. The type in the skill's static row picks the
 * call on the targets, and the row's procedure and the skill's duration supply its arguments. The
 * skill is told last that its effect was applied.
 */
#include "Game/Skills/BrovanSkillApplicatorService.h"

#include "Game/Skills/Ports/ISkillTargets.h"
#include "Game/Skills/Ports/ISkillsMenus.h"
#include "Modules/Skills/Runtime/Primary/InstantSkillController.h"
#include "Modules/Skills/Runtime/Primary/eSkillType.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Skills {

using Brovan::Skills::eSkillType;

BrovanSkillApplicatorService::BrovanSkillApplicatorService(Platform::DI::DiContainer& container)
    : BrovanSkillApplicatorService(container.Resolve<ISkillTargets>(), container.Resolve<ISkillsMenus>()) {}

void BrovanSkillApplicatorService::ApplySkill(Brovan::Skills::SkillController& skill) {
    // Skills run by another kind of controller leave here without EffectApplied being called.
    if (!dynamic_cast<Brovan::Skills::InstantSkillController*>(&skill)) return;
    const auto& row = *skill.Model().staticModel;
    const auto type = Brovan::Skills::ParseSkillType(row.type);
    if (!type) return;
    // The duration at the current level serves as a count here: 3.7 gives 3 documents or clients.
    const std::int32_t amount =
        Brovan::Skills::SkillModel::FloorToInt(skill.Model().GetDuration(skill.Model().Level()));
    switch (*type) {
    case eSkillType::GENERATE_DOCUMENTS: targets.AddDocumentsPastCapacity(row.procedureAffected, amount); break;
    case eSkillType::PROCESS_ENTIRE_OFFICE:
        targets.CompleteEntireOffice(menus.ActivateSkillsMenuAdditionalData());
        break;
    case eSkillType::SPAWN_CLIENTS: targets.SpawnClients(row.procedureAffected, amount); break;
    // A known type without a case here still reaches EffectApplied below.
    default: break;
    }
    skill.EffectApplied();
}

} // namespace Tamsel::Brovan::Game::Skills
