#pragma once

#include <cstdint>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Brovan::Season {
class ISeasonTimeProvider;
class SeasonModel;
} // namespace Tamsel::Brovan::Season
namespace Tamsel::Brovan::Session {
class ISessionService;
}

namespace Tamsel::Brovan::Game::Season {

struct SeasonOfferContent;

// The season's design events: its start and completion, each step claimed (with the gems of a gems step), and
// the pass bought. Without an analytics entry point nothing is sent.
class BrovanSeasonAnalyticsService {
public:
    struct Collaborators {
        Analytics::IAnalyticsProvider* analytics;
        const Brovan::Season::ISeasonTimeProvider& time;
        const Session::ISessionService* session;
    };
    explicit BrovanSeasonAnalyticsService(Collaborators collaborators) : c(collaborators) {}
    explicit BrovanSeasonAnalyticsService(Platform::DI::DiContainer& container);

    void SendPrizeClaimedAnalytic(const Brovan::Season::SeasonModel& season, std::int32_t prizeIndex);
    void SendGainedHardCoinPrizeAnalytic(const Brovan::Season::SeasonModel& season, std::int32_t prizeIndex);
    void SendSeasonStartedAnalytic(const Brovan::Season::SeasonModel& season);
    void SendSeasonFinishedAnalytic(const Brovan::Season::SeasonModel& season);
    void SendSeasonPassPurchasedAnalytic(const Brovan::Season::SeasonModel& season, const SeasonOfferContent& offer);

    // Whole hours since the season's start, halves to even.
    float GetTimeInHoursFromSeasonStart(const Brovan::Season::SeasonModel& season) const;

private:
    float HoursSinceFirstSession() const;
    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Season
