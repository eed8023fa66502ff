/*
 * Declares the provider through which the skills module reads the skill rows of the game data.
 */
#pragma once

#include "Modules/Skills/Runtime/Secondary/ISkillStaticModelProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Skills {

// The skill rows of the game data; none without game data.
class BrovanSkillStaticModelProvider : public Brovan::Skills::ISkillStaticModelProvider {
public:
    // Null is accepted and stands for having no game data.
    explicit BrovanSkillStaticModelProvider(const BrovanGameStaticModel* staticModel) : staticModel(staticModel) {}
    explicit BrovanSkillStaticModelProvider(Platform::DI::DiContainer& container);

    std::shared_ptr<const Brovan::Skills::SkillStaticModel> Find(const std::string& skillId) const override;
    std::vector<std::shared_ptr<const Brovan::Skills::SkillStaticModel>> GetAllStaticModels() const override;

private:
    // Not owned, and never looked up again after construction, so the model must outlive the
    // provider.
    const BrovanGameStaticModel* staticModel;
};

} // namespace Tamsel::Brovan::Game::Skills
