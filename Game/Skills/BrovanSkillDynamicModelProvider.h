/*
 * Declares the provider that gives the skills module read-only access to the player's skill data.
 */
#pragma once

#include "Modules/Skills/Runtime/Secondary/ISkillDynamicModelProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameDynamicModel;
}

namespace Tamsel::Brovan::Game::Skills {

// The player's skills of the server's dynamic data; none without it.
class BrovanSkillDynamicModelProvider : public Brovan::Skills::ISkillDynamicModelProvider {
public:
    // Null is accepted and stands for having no dynamic data.
    explicit BrovanSkillDynamicModelProvider(const BrovanGameDynamicModel* dynamicModel) : dynamicModel(dynamicModel) {}
    explicit BrovanSkillDynamicModelProvider(Platform::DI::DiContainer& container);

    std::vector<std::shared_ptr<const Brovan::Skills::SkillDynamicModel>> GetAllSkillDynamicModels() const override;
    std::shared_ptr<const Brovan::Skills::SkillDynamicModel> Find(const std::string& skillId) const override;

private:
    // Not owned, and set only on construction: the model must outlive the provider, and one bound
    // later is not picked up.
    const BrovanGameDynamicModel* dynamicModel;
};

} // namespace Tamsel::Brovan::Game::Skills
