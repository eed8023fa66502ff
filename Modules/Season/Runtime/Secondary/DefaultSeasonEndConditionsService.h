#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"

namespace Tamsel::Brovan::Season {

// A season ends by its time alone, and neither it nor its post-season lasts a day.
class DefaultSeasonEndConditionsService : public ISeasonEndConditionsService {
public:
    bool AreEndConditionsMet(const SeasonController&) const override { return false; }
    bool AreStartPostSeasonConditionsMet(const SeasonController&) const override { return false; }
    std::int32_t GetSeasonDuration(const std::string&) const override { return 0; }
    std::int32_t GetPostSeasonDuration(const SeasonStaticModel&) const override { return 0; }
};

} // namespace Tamsel::Brovan::Season
