/*
 * Looks up skill rows in the static game model, one by id or all at once. A missing model is a
 * normal case here: the search then gives null and the list comes back empty.
 */
#include "Game/Skills/BrovanSkillStaticModelProvider.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Skills {

BrovanSkillStaticModelProvider::BrovanSkillStaticModelProvider(Platform::DI::DiContainer& container)
    : BrovanSkillStaticModelProvider(container.TryResolve<BrovanGameStaticModel>()) {}

std::shared_ptr<const Brovan::Skills::SkillStaticModel> BrovanSkillStaticModelProvider::Find(
    const std::string& skillId) const {
    return staticModel ? staticModel->GetSkill(skillId) : nullptr;
}

std::vector<std::shared_ptr<const Brovan::Skills::SkillStaticModel>>
BrovanSkillStaticModelProvider::GetAllStaticModels() const {
    std::vector<std::shared_ptr<const Brovan::Skills::SkillStaticModel>> rows;
    if (!staticModel) return rows;
    // Only the rows are kept, in the iteration order of Skills(); the map's ids are dropped.
    for (const auto& [id, row] : staticModel->Skills()) rows.push_back(row);
    return rows;
}

} // namespace Tamsel::Brovan::Game::Skills
