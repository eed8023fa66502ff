#pragma once

#include "Modules/Season/Runtime/Primary/SeasonPrizeModel.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tamsel::Brovan::Season {

class ISeasonEndConditionsService;

// One season as it runs: its row, when it started and entered its post-season (0: not yet), its points, the
// next step of its track, and the track itself, made from the row. Times are server seconds; the derived ones
// are wide, so that a long season read from the remote settings cannot overflow.
class SeasonModel {
public:
    static constexpr std::int64_t ONE_DAY_IN_SECONDS = 86400;

    SeasonModel(std::shared_ptr<const SeasonStaticModel> staticModel, const ISeasonEndConditionsService& endConditions);

    const SeasonStaticModel& StaticModel() const { return *staticModel; }
    const std::string& Id() const { return staticModel->id; }

    std::int64_t DurationInSeconds() const;
    std::int64_t PostSeasonDurationInSeconds() const;
    std::int64_t ShouldStartPostSeasonTimestamp() const;
    // From the post-season's start when it has one, else from the season's time's end.
    std::int64_t EndTimestamp() const;
    // The largest goal of the track; 0 without one.
    double MaxPrizeGoal() const;
    bool HasReachedMaxPoints() const { return seasonPoints >= MaxPrizeGoal(); }

    std::shared_ptr<const SeasonStaticModel> staticModel;
    std::int32_t startTimestamp = 0;
    std::int32_t postSeasonStartTimestamp = 0;
    double seasonPoints = 0.0;
    std::int32_t nextGoalIndex = 0;
    double nextGoal = 0.0;
    std::vector<SeasonPrizeModel> prizes;

private:
    const ISeasonEndConditionsService* endConditions;
};

} // namespace Tamsel::Brovan::Season
