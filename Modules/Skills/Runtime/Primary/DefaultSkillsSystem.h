#pragma once

#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"

namespace Tamsel::Brovan::Skills {

// Stand-in until the skills land: there are none.
class DefaultSkillsSystem : public ISkillsSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void RefreshAllSkills() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Skills
