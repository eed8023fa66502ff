/*
 * Supplies a multiplier of 1, so an award of 25 points adds exactly 25 to the season.
 */
#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"

namespace Tamsel::Brovan::Season {

// Points count as earned.
class DefaultSeasonPointsMultiplierService : public ISeasonPointsMultiplierService {
public:
    float GetPointsMultiplier() const override { return 1.0f; }
};

} // namespace Tamsel::Brovan::Season
