#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"

#include <map>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Season {

class BrovanSeasonCaseService;

// A season ends early once every owned prize is claimed: its post-season comes once its case is won too, and
// the post-season is over once the pass is bought as well. Its lengths are the remote A/B values': the season's
// days from the "season" list, the row's post-season days unless "post" is the control group.
class BrovanSeasonEndConditionsService : public Brovan::Season::ISeasonEndConditionsService {
public:
    explicit BrovanSeasonEndConditionsService(const BrovanSeasonCaseService& cases) : cases(cases) {}
    explicit BrovanSeasonEndConditionsService(Platform::DI::DiContainer& container);

    bool AreEndConditionsMet(const Brovan::Season::SeasonController& season) const override;
    bool AreStartPostSeasonConditionsMet(const Brovan::Season::SeasonController& season) const override;
    // Asked every frame: read from the list once for each list the remote settings hold, so that a wrong list
    // is reported once, not at every frame.
    std::int32_t GetSeasonDuration(const std::string& seasonId) const override;
    std::int32_t GetPostSeasonDuration(const Brovan::Season::SeasonStaticModel& row) const override;

private:
    const BrovanSeasonCaseService& cases;
    mutable std::string durationsList;
    mutable std::map<std::string, std::int32_t> durations;
};

} // namespace Tamsel::Brovan::Game::Season
