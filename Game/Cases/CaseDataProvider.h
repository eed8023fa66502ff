#pragma once

#include "Modules/Cases/Runtime/Secondary/ICaseDataProvider.h"

namespace Tamsel::Brovan::Game::Cases {

// Cases of the game bring neither experience nor a prize of their own.
class CaseDataProvider : public Brovan::Cases::ICaseDataProvider {
public:
    double CaseExperience() const override { return 0.0; }
    double CasePrize() const override { return 0.0; }
};

} // namespace Tamsel::Brovan::Game::Cases
