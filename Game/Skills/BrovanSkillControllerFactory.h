#pragma once

#include "Modules/Skills/Runtime/Secondary/ISkillControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Skills {
class ISkillActivationCostService;
class ISkillApplicatorService;
class ISkillsEventsListener;
} // namespace Tamsel::Brovan::Skills

namespace Tamsel::Brovan::Game::Skills {

// The model and controller of the row's kind (CHARGES, TIME or INSTANT), with the game's cost, effects and
// listener; none for another kind. The collaborators are looked up when the first skill is made.
class BrovanSkillControllerFactory : public Brovan::Skills::ISkillControllerFactory {
public:
    explicit BrovanSkillControllerFactory(Platform::DI::DiContainer& container) : container(container) {}

    std::unique_ptr<Brovan::Skills::SkillController> Create(
        std::shared_ptr<const Brovan::Skills::SkillStaticModel> staticModel) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Skills
