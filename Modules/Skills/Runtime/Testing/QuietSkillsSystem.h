#pragma once

#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills::Testing {

// A skills system with no skills that does nothing, for fakes that override the little they are asked.
struct QuietSkillsSystem : ISkillsSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void RefreshAllSkills() override {}
    void RefreshSkill(std::shared_ptr<const SkillDynamicModel>) override {}
    void RefreshSkill(const std::string&) override {}
    SkillsSystemPersistentModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const SkillsSystemPersistentModel*) override {}
    SkillController* Find(const std::string&) const override { return nullptr; }
    std::vector<SkillController*> Find(const Filter&) const override { return {}; }
    SkillController* FindFirst(const Filter&) const override { return nullptr; }
};

} // namespace Tamsel::Brovan::Skills::Testing
