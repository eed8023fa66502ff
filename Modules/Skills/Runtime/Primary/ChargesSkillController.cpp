/*
 * Treats the row's duration as a count of uses, which activation adds and each applied effect
 * lowers.
 */
#include "Modules/Skills/Runtime/Primary/ChargesSkillController.h"

namespace Tamsel::Brovan::Skills {

ChargesSkillController::ChargesSkillController(std::unique_ptr<ChargesSkillModel> model, Services services)
    : SkillController(std::move(model), services), charges(static_cast<ChargesSkillModel&>(Model())) {}

void ChargesSkillController::ActivateInternal() {
    // Floored, then added: a duration of 3.7 gives 3 charges on top of those left.
    charges.chargesLeft += SkillModel::FloorToInt(Model().GetDuration(Model().Level()));
}

void ChargesSkillController::EffectApplied() {
    charges.chargesLeft -= 1;
    if (charges.chargesLeft <= 0) Deactivate();
}

} // namespace Tamsel::Brovan::Skills
