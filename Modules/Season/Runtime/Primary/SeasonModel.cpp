/*
 * Builds a season's prize track from the parallel lists of its row and derives the season's time
 * limits from its stamps. Day counts come from the end conditions service on every call, so a
 * changed setting moves the limits of a running season. The service is kept by pointer and must
 * outlive the model.
 */
#include "Modules/Season/Runtime/Primary/SeasonModel.h"

#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"
#include "Platform/Engine/Log.h"

#include <algorithm>

namespace Tamsel::Brovan::Season {

namespace {

// The entry of a list that the row should hold as long as its goals; the type's default past its end.
template <class T>
T At(const std::vector<T>& values, std::size_t index, bool& missing) {
    // Returned by value, because the list of premium flags is a vector of bool, whose elements
    // cannot be bound as plain references.
    if (index < values.size()) return values[index];
    missing = true;
    return T{};
}

} // namespace

SeasonModel::SeasonModel(std::shared_ptr<const SeasonStaticModel> row, const ISeasonEndConditionsService& endConditions)
    : staticModel(std::move(row)), endConditions(&endConditions) {
    bool missing = false;
    // The goals set the length of the track, so extra entries in the other lists are ignored.
    for (std::size_t i = 0; i < staticModel->prizeGoals.size(); ++i) {
        SeasonPrizeModel prize;
        prize.type = At(staticModel->prizeTypes, i, missing);
        prize.goal = staticModel->prizeGoals[i];
        prize.prizeId = At(staticModel->prizeIds, i, missing);
        prize.amount = At(staticModel->prizeAmounts, i, missing);
        prize.isPremium = At(staticModel->isPremiumPrize, i, missing);
        prize.listIndex = static_cast<std::int32_t>(i);
        prizes.push_back(std::move(prize));
    }
    // A shorter list would be read past its end; its steps get empty entries instead.
    if (missing)
        Platform::Engine::Log::Error("#Season# The prize lists of season " + staticModel->id +
                                     " are shorter than its goals; the steps past them are empty");
}

std::int64_t SeasonModel::DurationInSeconds() const {
    // Widened before multiplying: in 32 bits the product would overflow from 24856 days on.
    return std::int64_t{endConditions->GetSeasonDuration(staticModel->id)} * ONE_DAY_IN_SECONDS;
}

std::int64_t SeasonModel::PostSeasonDurationInSeconds() const {
    return std::int64_t{endConditions->GetPostSeasonDuration(*staticModel)} * ONE_DAY_IN_SECONDS;
}

std::int64_t SeasonModel::ShouldStartPostSeasonTimestamp() const {
    return std::int64_t{startTimestamp} + DurationInSeconds();
}

std::int64_t SeasonModel::EndTimestamp() const {
    // A stamped post-season counts from its real start. With a start at 1000000, 2 season days and
    // 1 post-season day, the end is 1259200; if the post-season was stamped early at 1100000, it
    // is 1186400.
    const std::int64_t postSeasonStart =
        postSeasonStartTimestamp > 0 ? postSeasonStartTimestamp : ShouldStartPostSeasonTimestamp();
    return postSeasonStart + PostSeasonDurationInSeconds();
}

double SeasonModel::MaxPrizeGoal() const {
    // max_element gives the end iterator for an empty track, which must not be dereferenced.
    if (prizes.empty()) return 0.0;
    return std::max_element(prizes.begin(), prizes.end(),
                            [](const SeasonPrizeModel& a, const SeasonPrizeModel& b) { return a.goal < b.goal; })
        ->goal;
}

} // namespace Tamsel::Brovan::Season
