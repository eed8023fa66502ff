#pragma once

#include "Modules/Improvements/Runtime/Secondary/IImprovementBonusProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Improvements {

// 1 - the improvement discount of the zone type of zone localId; 1 for an id that names no game zone.
class BrovanImprovementBonusProvider : public Brovan::Improvements::IImprovementBonusProvider {
public:
    explicit BrovanImprovementBonusProvider(Platform::DI::DiContainer& container) : container(container) {}

    float GetImprovementCostMultiplier(const std::string& localId) const override;

private:
    // The zones registry is bound after the improvements: looked up when asked.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Improvements
