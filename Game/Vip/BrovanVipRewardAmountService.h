/*
 * Keeps references to the rank provider and the bonuses instead of copied figures, so a change in
 * either shows in the next amount asked for.
 */
#pragma once

#include "Modules/Vip/Runtime/Secondary/IBrovanVipRewardAmountService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeRankProvider;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Vip {

// The current prestige rank's VIP amount times 1 + the global profits bonus; 0 (logged) without a rank.
class BrovanVipRewardAmountService : public Brovan::Vip::IBrovanVipRewardAmountService {
public:
    BrovanVipRewardAmountService(const Prestige::IPrestigeRankProvider& ranks,
                                 const Bonuses::BrovanBonusesService& bonuses)
        : ranks(ranks), bonuses(bonuses) {}
    // Needs both services bound in the container.
    explicit BrovanVipRewardAmountService(Platform::DI::DiContainer& container);

    float GetRewardAmount() const override;

private:
    // Neither this nor the bonuses service is owned; both must outlive this object.
    const Prestige::IPrestigeRankProvider& ranks;
    const Bonuses::BrovanBonusesService& bonuses;
};

} // namespace Tamsel::Brovan::Game::Vip
