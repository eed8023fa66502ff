/*
 * Reads the player's skills from the dynamic model, either all of them or one by id. The model is
 * looked up with TryResolve and may be absent; the list is then empty and the search gives null.
 */
#include "Game/Skills/BrovanSkillDynamicModelProvider.h"

#include "Game/Model/BrovanGameDynamicModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Skills {

BrovanSkillDynamicModelProvider::BrovanSkillDynamicModelProvider(Platform::DI::DiContainer& container)
    : BrovanSkillDynamicModelProvider(container.TryResolve<BrovanGameDynamicModel>()) {}

std::vector<std::shared_ptr<const Brovan::Skills::SkillDynamicModel>>
BrovanSkillDynamicModelProvider::GetAllSkillDynamicModels() const {
    std::vector<std::shared_ptr<const Brovan::Skills::SkillDynamicModel>> skills;
    if (!dynamicModel) return skills;
    // The list keeps the iteration order of Skills() and drops the ids.
    for (const auto& [id, skill] : dynamicModel->Skills()) skills.push_back(skill);
    return skills;
}

std::shared_ptr<const Brovan::Skills::SkillDynamicModel> BrovanSkillDynamicModelProvider::Find(
    const std::string& skillId) const {
    return dynamicModel ? dynamicModel->GetSkill(skillId) : nullptr;
}

} // namespace Tamsel::Brovan::Game::Skills
