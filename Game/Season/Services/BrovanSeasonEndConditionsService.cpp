/*
 * Decides when a season may enter and leave its post-season, and how long both phases last. The
 * conditions combine the controller's state with the case service; the lengths come from the A/B
 * settings and the row.
 */
#include "Game/Season/Services/BrovanSeasonEndConditionsService.h"

#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

using Session::TestABUtils;

BrovanSeasonEndConditionsService::BrovanSeasonEndConditionsService(Platform::DI::DiContainer& container)
    : BrovanSeasonEndConditionsService(container.Resolve<BrovanSeasonCaseService>()) {}

bool BrovanSeasonEndConditionsService::AreEndConditionsMet(const Brovan::Season::SeasonController& season) const {
    return season.IsInPostSeason() && season.HasAllPrizes() && season.PremiumPassPurchased();
}

bool BrovanSeasonEndConditionsService::AreStartPostSeasonConditionsMet(
    const Brovan::Season::SeasonController& season) const {
    // A recorded post-season start replaces the won case, so the answer does not depend on the
    // case still being in the room.
    return season.HasAllPrizes() && (cases.IsActiveCaseCompleted() || season.Model().postSeasonStartTimestamp > 0);
}

std::int32_t BrovanSeasonEndConditionsService::GetSeasonDuration(const std::string& seasonId) const {
    // The cached lengths belong to one list text; when the text changes they are all dropped, and
    // each season is read again when next asked for.
    if (durationsList != TestABUtils::Current().season) {
        durationsList = TestABUtils::Current().season;
        durations.clear();
    }
    auto known = durations.find(seasonId);
    if (known == durations.end()) known = durations.emplace(seasonId, TestABUtils::GetSeasonDuration(seasonId)).first;
    return known->second;
}

std::int32_t BrovanSeasonEndConditionsService::GetPostSeasonDuration(
    const Brovan::Season::SeasonStaticModel& row) const {
    return TestABUtils::IsPostSeasonActive() ? row.postSeasonDurationInDays : 0;
}

} // namespace Tamsel::Brovan::Game::Season
