/*
 * Gives tests a skill service without controllers: Add stores a skill that starts out active, and
 * each search returns the first active one that fits, or null. A test steers a skill through the
 * reference Add returns, clearing `active` to hide it from the searches and reading `uses` to see
 * how often its effect was applied.
 */
#pragma once

#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills::Testing {

// A skill a test makes active, counting the uses of its effect.
class FakeActiveSkill : public IActiveSkill {
public:
    FakeActiveSkill(eSkillType type, float value, std::string procedureAffected = {})
        : type(type), value(value), procedureAffected(std::move(procedureAffected)) {}
    float Value() const override { return value; }
    const std::string& ProcedureAffected() const override { return procedureAffected; }
    // Only counts; the skill stays active however often it is used, until the test clears
    // `active`.
    void EffectApplied() override { ++uses; }

    eSkillType type;
    float value;
    std::string procedureAffected;
    bool active = true;
    int uses = 0;
};

// Skills a test adds, searched in the order added.
class FakeSkillService : public ISkillService {
public:
    FakeActiveSkill& Add(eSkillType type, float value, std::string procedureAffected = {}) {
        // Each skill has its own allocation, so references returned earlier stay valid when the
        // vector grows.
        skills.push_back(std::make_unique<FakeActiveSkill>(type, value, std::move(procedureAffected)));
        return *skills.back();
    }
    IActiveSkill* SearchActiveSkill(eSkillType skillType) const override {
        for (const auto& skill : skills)
            if (skill->active && skill->type == skillType) return skill.get();
        return nullptr;
    }
    IActiveSkill* SearchActiveSkillWithProcedureAffected(eSkillType skillType,
                                                         const std::string& procedureAffected) const override {
        for (const auto& skill : skills)
            if (skill->active && skill->type == skillType && skill->procedureAffected == procedureAffected)
                return skill.get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<FakeActiveSkill>> skills;
};

} // namespace Tamsel::Brovan::Skills::Testing
