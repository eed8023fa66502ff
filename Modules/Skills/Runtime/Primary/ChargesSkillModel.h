#pragma once

#include "Modules/Skills/Runtime/Primary/SkillModel.h"

namespace Tamsel::Brovan::Skills {

// A skill that stays active for a number of uses.
class ChargesSkillModel : public SkillModel {
public:
    using SkillModel::SkillModel;

    std::int32_t chargesLeft = 0;
};

} // namespace Tamsel::Brovan::Skills
