#pragma once

#include "Modules/Skills/Runtime/Primary/ChargesSkillModel.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"

namespace Tamsel::Brovan::Skills {

// Active for the level's number of charges; each use by a feature spends one, and the last ends it.
class ChargesSkillController : public SkillController {
public:
    ChargesSkillController(std::unique_ptr<ChargesSkillModel> model, Services services);

    std::int32_t ChargesLeft() const { return charges.chargesLeft; }
    void EffectApplied() override;

protected:
    void ActivateInternal() override;

private:
    ChargesSkillModel& charges;
};

} // namespace Tamsel::Brovan::Skills
