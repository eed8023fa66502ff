/*
 * Declares the activation cost service that pays for skills out of the energy system, which it is
 * either given directly or resolves from the container.
 */
#pragma once

#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Energy {
class IEnergySystem;
}

namespace Tamsel::Brovan::Game::Skills {

// Skills cost whole points of energy: the cost rounded down.
class BrovanSkillActivationCostService : public Brovan::Skills::ISkillActivationCostService {
public:
    explicit BrovanSkillActivationCostService(Brovan::Energy::IEnergySystem& energy) : energy(energy) {}
    explicit BrovanSkillActivationCostService(Platform::DI::DiContainer& container);

    bool CanAffordActivationCost(const Brovan::Skills::SkillController& skill, float cost) const override;
    bool SpendActivationCost(const Brovan::Skills::SkillController& skill, float cost) override;

private:
    // Held by reference and not owned, so the energy system must outlive this service.
    Brovan::Energy::IEnergySystem& energy;
};

} // namespace Tamsel::Brovan::Game::Skills
