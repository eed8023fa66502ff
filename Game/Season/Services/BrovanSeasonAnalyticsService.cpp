/*
 * Turns moments of a season into analytics events and hands them to the provider, which may be
 * null; each send checks for it first. The start and completion events carry the hours since the
 * player's first session, while the claim and pass events carry the hours since the season began.
 * A claimed step can lead to two events, since the claim method ends by calling the gem method,
 * which decides for itself whether the step qualifies. The service keeps no state between calls.
 */
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"

#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/SeasonEvents.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/SeasonOfferContent.h"
#include "Modules/Season/Runtime/Primary/SeasonModel.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Platform/DI/DiContainer.h"

#include <cmath>

namespace Tamsel::Brovan::Game::Season {

BrovanSeasonAnalyticsService::BrovanSeasonAnalyticsService(Platform::DI::DiContainer& container)
    : BrovanSeasonAnalyticsService(Collaborators{container.TryResolve<Analytics::IAnalyticsProvider>(),
                                                 container.Resolve<Brovan::Season::ISeasonTimeProvider>(),
                                                 container.TryResolve<Session::ISessionService>()}) {}

float BrovanSeasonAnalyticsService::GetTimeInHoursFromSeasonStart(const Brovan::Season::SeasonModel& season) const {
    // The subtraction comes before the cast because a float holds about seven digits, too few for
    // the seconds of a full timestamp. For example, 5400 seconds give 1.5 and round to 2, while
    // 9000 seconds give 2.5 and also round to 2. A clock behind the start gives a negative result.
    const float hours = static_cast<float>(c.time.GetCurrentTimestamp() - season.startTimestamp) / 3600.0f;
    return std::nearbyint(hours);
}

float BrovanSeasonAnalyticsService::HoursSinceFirstSession() const {
    // Without a session service the event still goes out, with 0 hours.
    return c.session ? c.session->GetHoursSinceFirstSession() : 0.0f;
}

void BrovanSeasonAnalyticsService::SendPrizeClaimedAnalytic(const Brovan::Season::SeasonModel& season,
                                                            std::int32_t prizeIndex) {
    if (!c.analytics) return;
    std::string index = std::to_string(prizeIndex);
    // Pads to two characters: 7 becomes "07", while 12 and 100 stay as they are. The size test
    // also keeps the unsigned subtraction from wrapping on longer texts.
    if (index.size() < 2) index.insert(0, 2 - index.size(), '0');
    c.analytics->SendEvent(Analytics::ClaimSeasonPrizeEvent(season.Id(), index, GetTimeInHoursFromSeasonStart(season)));
    SendGainedHardCoinPrizeAnalytic(season, prizeIndex);
}

void BrovanSeasonAnalyticsService::SendGainedHardCoinPrizeAnalytic(const Brovan::Season::SeasonModel& season,
                                                                   std::int32_t prizeIndex) {
    // The index is checked here and not in the claim method, so an index outside the prizes still
    // sends the claim event but no gem event.
    if (!c.analytics || prizeIndex < 0 || static_cast<std::size_t>(prizeIndex) >= season.prizes.size()) return;
    const auto& prize = season.prizes[static_cast<std::size_t>(prizeIndex)];
    if (prize.type != BrovanSeasonConstants::PRIZE_TYPE_COINS) return;
    // The step number is not padded here: step 7 of season "s" is "s_7", while its claim event
    // carries "07".
    c.analytics->SendEvent(Analytics::GainHardCoinEvent(Analytics::eGainHardCoinType::SEASON_REWARD,
                                                        season.Id() + "_" + std::to_string(prizeIndex), prize.amount));
}

void BrovanSeasonAnalyticsService::SendSeasonStartedAnalytic(const Brovan::Season::SeasonModel& season) {
    if (c.analytics)
        c.analytics->SendEvent(
            Analytics::SeasonEvent(season.Id(), Analytics::SeasonEvent::eSeasonState::START, HoursSinceFirstSession()));
}

void BrovanSeasonAnalyticsService::SendSeasonFinishedAnalytic(const Brovan::Season::SeasonModel& season) {
    if (c.analytics)
        c.analytics->SendEvent(Analytics::SeasonEvent(season.Id(), Analytics::SeasonEvent::eSeasonState::COMPLETE,
                                                      HoursSinceFirstSession()));
}

void BrovanSeasonAnalyticsService::SendSeasonPassPurchasedAnalytic(const Brovan::Season::SeasonModel& season,
                                                                   const SeasonOfferContent& offer) {
    if (c.analytics)
        c.analytics->SendEvent(
            Analytics::SeasonPassPurchasedEvent(season.Id(), offer.inAppId, GetTimeInHoursFromSeasonStart(season)));
}

} // namespace Tamsel::Brovan::Game::Season
