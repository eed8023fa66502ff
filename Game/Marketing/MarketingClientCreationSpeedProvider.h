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
// that is not above 0, no client comes: the interval is infinite (logged).
class MarketingClientCreationSpeedProvider : public IMarketingClientCreationProvider {
public:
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
