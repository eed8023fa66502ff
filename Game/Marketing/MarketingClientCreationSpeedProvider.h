#pragma once

#include "Game/Marketing/IMarketingClientCreationProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeRankProvider;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Marketing {

// 60 s over the rank's clients per minute times the client creation multiplier. Without a rank, or with a pace
// that is not above 0 or past sense, no client comes: the interval is infinite (logged).
class MarketingClientCreationSpeedProvider : public IMarketingClientCreationProvider {
public:
    // One a second: the marketing timer makes one client a frame at most, and each walks a road of tens of
    // seconds, so a faster pace (a row of 1e6 a minute) only piles up people that the firm can never serve.
    static constexpr float MaxClientsPerMinute = 60.0f;

    MarketingClientCreationSpeedProvider(const Prestige::IPrestigeRankProvider& ranks,
                                         const Bonuses::BrovanBonusesService& bonuses)
        : ranks(ranks), bonuses(bonuses) {}
    explicit MarketingClientCreationSpeedProvider(Platform::DI::DiContainer& container);

    float GetSecondsBetweenClients() const override;
    // The type's per-minute bonus rounded up.
    std::int32_t GetClientsPerMinuteBonusWeight(const std::string& procedureType) const override;

private:
    const Prestige::IPrestigeRankProvider& ranks;
    const Bonuses::BrovanBonusesService& bonuses;
};

} // namespace Tamsel::Brovan::Game::Marketing
