#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Season {

class SeasonController;
struct SeasonStaticModel;

// When a season ends before its time, and how long it and its post-season last.
class ISeasonEndConditionsService {
public:
    virtual ~ISeasonEndConditionsService() = default;
    // In the post-season with every prize of the owned tracks claimed and the pass bought.
    virtual bool AreEndConditionsMet(const SeasonController& season) const = 0;
    // Every prize of the owned tracks claimed, and the season's case won (or the post-season entered before).
    virtual bool AreStartPostSeasonConditionsMet(const SeasonController& season) const = 0;
    // Days.
    virtual std::int32_t GetSeasonDuration(const std::string& seasonId) const = 0;
    virtual std::int32_t GetPostSeasonDuration(const SeasonStaticModel& row) const = 0;
};

} // namespace Tamsel::Brovan::Season
