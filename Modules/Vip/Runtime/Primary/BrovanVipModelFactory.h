#pragma once

#include "packages/vip/Runtime/Secondary/IVipModelFactory.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::Vip {

class IBrovanVipRewardAmountService;

// A game VIP of a game row: its delay is the row's initialDelay plus one of its delay seconds, its reward one of
// its multipliers times the reward amount of the moment, each drawn evenly (an empty list draws 0). Another
// kind of row makes none.
class BrovanVipModelFactory : public Tamsel::Vip::IVipModelFactory {
public:
    BrovanVipModelFactory(const IBrovanVipRewardAmountService& rewardAmount, Platform::Engine::Random& random)
        : rewardAmount(rewardAmount), random(random) {}
    // Draws from the context's random source (the engine's shared one when none is bound).
    explicit BrovanVipModelFactory(Platform::DI::DiContainer& container);

    std::unique_ptr<Tamsel::Vip::VipModel> Create(
        const std::shared_ptr<const Tamsel::Vip::VipStaticModel>& vipStaticModel) override;

private:
    const IBrovanVipRewardAmountService& rewardAmount;
    Platform::Engine::Random& random;
};

} // namespace Tamsel::Brovan::Vip
