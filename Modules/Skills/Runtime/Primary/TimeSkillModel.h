#pragma once

#include "Modules/Skills/Runtime/Primary/SkillModel.h"

namespace Tamsel::Brovan::Skills {

// A skill that stays active for a time.
class TimeSkillModel : public SkillModel {
public:
    using SkillModel::SkillModel;

    // Seconds.
    float activeTimeLeft = 0.0f;
};

} // namespace Tamsel::Brovan::Skills
