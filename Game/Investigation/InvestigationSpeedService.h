/*
 * Gives every investigation the same neutral speed.
 */
#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationSpeedService.h"

namespace Tamsel::Brovan::Game::Investigation {

// Research runs in real seconds.
class InvestigationSpeedService : public Brovan::Investigation::IInvestigationSpeedService {
public:
    float GetInvestigationSpeedBonus(const Brovan::Investigation::InvestigationController&) const override {
        // A factor, so 1 changes nothing: a tick of 119.5 s takes 119.5 s off the research.
        return 1.0f;
    }
};

} // namespace Tamsel::Brovan::Game::Investigation
