/*
 * Traces the refresh of all skills and otherwise acts as a system without skills: lookups find
 * nothing, and refreshing a single skill leaves no entry. Persistent data passes through `held`,
 * so GeneratePersistentData gives back what was last loaded.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingSkills : RecordedTicked<Brovan::Skills::ISkillsSystem> {
    using RecordedTicked::RecordedTicked;
    void RefreshAllSkills() override { Record("RefreshAllSkills"); }
    void RefreshSkill(std::shared_ptr<const Brovan::Skills::SkillDynamicModel>) override {}
    void RefreshSkill(const std::string&) override {}
    Brovan::Skills::SkillsSystemPersistentModel GeneratePersistentData() const override { return held; }
    // Keeps its own copy of the record; null leaves the earlier one in place and does not clear
    // it.
    void LoadPersistentData(const Brovan::Skills::SkillsSystemPersistentModel* record) override {
        if (record) held = *record;
    }
    Brovan::Skills::SkillController* Find(const std::string&) const override { return nullptr; }
    std::vector<Brovan::Skills::SkillController*> Find(const Filter&) const override { return {}; }
    Brovan::Skills::SkillController* FindFirst(const Filter&) const override { return nullptr; }
    Brovan::Skills::SkillsSystemPersistentModel held;
};

} // namespace Tamsel::Brovan::Game::Testing
