#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonStartConditionsService.h"

namespace Tamsel::Brovan::Season {

// A season starts only when forced.
class DefaultSeasonStartConditionsService : public ISeasonStartConditionsService {
public:
    bool CanStartSeason(const SeasonController&) const override { return false; }
};

} // namespace Tamsel::Brovan::Season
