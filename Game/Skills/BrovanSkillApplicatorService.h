#pragma once

#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Skills {

class ISkillTargets;
class ISkillsMenus;

// The instant skills' effects at activation: documents into a storage room, an office's clients completed, clients
// brought in. Every instant skill is then used up, whether or not it found something to act on.
class BrovanSkillApplicatorService : public Brovan::Skills::ISkillApplicatorService {
public:
    BrovanSkillApplicatorService(ISkillTargets& targets, const ISkillsMenus& menus) : targets(targets), menus(menus) {}
    explicit BrovanSkillApplicatorService(Platform::DI::DiContainer& container);

    void ApplySkill(Brovan::Skills::SkillController& skill) override;
    void DeapplySkill(Brovan::Skills::SkillController&) override {}

private:
    ISkillTargets& targets;
    const ISkillsMenus& menus;
};

} // namespace Tamsel::Brovan::Game::Skills
