#pragma once

#include "Modules/Skills/Runtime/Primary/SkillController.h"

namespace Tamsel::Brovan::Skills {

// Does its effect at activation: its one use ends it there, so no feature ever finds it active.
class InstantSkillController : public SkillController {
public:
    using SkillController::SkillController;

    void EffectApplied() override { Deactivate(); }
};

} // namespace Tamsel::Brovan::Skills
