/*
 * Judges whether a season that has no start time yet may begin. Three conditions are tested in
 * turn, days played, room level and the pause since the last completed season, and the first that
 * fails ends the check. The session, the zones and the clock are given at construction, while the
 * seasons system is fetched on first need and then remembered.
 */
#include "Game/Season/Services/BrovanSeasonStartConditionsService.h"

#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Season {

BrovanSeasonStartConditionsService::BrovanSeasonStartConditionsService(Collaborators collaborators,
                                                                       Platform::DI::DiContainer* container)
    : c(collaborators), container(container) {}

BrovanSeasonStartConditionsService::BrovanSeasonStartConditionsService(Platform::DI::DiContainer& container)
    : BrovanSeasonStartConditionsService(
          Collaborators{container.Resolve<Session::ISessionService>(), container.Resolve<Tamsel::Zones::IZonesSystem>(),
                        container.Resolve<Brovan::Season::ISeasonTimeProvider>()},
          &container) {}

const Brovan::Season::ISeasonsSystem* BrovanSeasonStartConditionsService::Seasons() const {
    // Only a found system is remembered; after a miss the next call looks again. This is why the
    // member is mutable in a const method. Without a container the result stays null unless it was
    // set before.
    if (!seasons && container) seasons = container->TryResolve<Brovan::Season::ISeasonsSystem>();
    return seasons;
}

// Integer division drops the part of a day: 86399 gives day 0 and 86400 gives day 1.
std::int64_t BrovanSeasonStartConditionsService::Day(std::int64_t seconds) { return seconds / 86400; }

bool BrovanSeasonStartConditionsService::CanStartSeason(const Brovan::Season::SeasonController& season) const {
    if (season.HasStartTimestamp()) return false;
    // The order matters for the log too: a missing room is reported only once enough days have
    // been played.
    return HasPlayedEnoughDays(season) && HasRequiredZoneLevel(season) && HasPassedDaysSinceLastSeason(season);
}

bool BrovanSeasonStartConditionsService::HasPlayedEnoughDays(const Brovan::Season::SeasonController& season) const {
    // The number of days is asked by season id, so it can differ from one season to the next.
    return c.session.GetDaysSinceFirstSession() >= Session::TestABUtils::GetSeasonRequiredDaysPlayed(season.Id());
}

bool BrovanSeasonStartConditionsService::HasRequiredZoneLevel(const Brovan::Season::SeasonController& season) const {
    const Brovan::Season::SeasonStaticModel& row = season.Model().StaticModel();
    if (row.requiredZone.empty()) return true;
    const Tamsel::Zones::ZoneController* zone = c.zones.Find(row.requiredZone);
    if (!zone) {
        Platform::Engine::Log::Error("#Season# Season " + row.id + " asks for the room " + row.requiredZone +
                                     ", which the firm does not have; it does not start");
        return false;
    }
    // Reaching the level is enough: a room at level 3 meets a requirement of 3.
    return zone->Model().level >= row.requiredZoneLevel;
}

bool BrovanSeasonStartConditionsService::HasPassedDaysSinceLastSeason(
    const Brovan::Season::SeasonController& season) const {
    const Brovan::Season::ISeasonsSystem* system = Seasons();
    const Brovan::Season::SeasonModel* last = system ? system->LastCompletedSeason() : nullptr;
    // With no seasons system or no completed season there is nothing to wait for, so the condition
    // holds.
    if (!last) return true;
    // Day numbers are compared, not elapsed seconds. An end at 172799 lies in day 1, so with 2
    // required days the season may start from day 3, at 259200. That is 86401 seconds later, as
    // the day of the end counts in full.
    return Day(c.time.GetCurrentTimestamp()) >=
           Day(last->EndTimestamp()) + season.Model().StaticModel().requiredDaysSinceLastSeason;
}

} // namespace Tamsel::Brovan::Game::Season
