/*
 * Makes a VIP model from a game row, drawing its delay and its multiplier from the row's lists.
 * The reward amount is read at each Create, so a VIP keeps the money of the moment it was made.
 */
#include "Modules/Vip/Runtime/Primary/BrovanVipModelFactory.h"

#include "Modules/Vip/Runtime/Primary/BrovanVipModel.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipStaticModel.h"
#include "Modules/Vip/Runtime/Secondary/IBrovanVipRewardAmountService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

#include <vector>

namespace Tamsel::Brovan::Vip {

namespace {

Platform::Engine::Random& ContextRandom(Platform::DI::DiContainer& container) {
    auto* random = container.TryResolve<Platform::Engine::Random>();
    return random ? *random : Platform::Engine::Random::Shared();
}

// One element, each equally likely; 0 for an empty list, without a draw.
float Draw(const std::vector<float>& values, Platform::Engine::Random& random) {
    if (values.empty()) return 0.0f;
    // The upper bound is the size itself and must never be drawn: two values need index 0 or 1.
    return values[static_cast<std::size_t>(random.Range(0, static_cast<int>(values.size())))];
}

} // namespace

BrovanVipModelFactory::BrovanVipModelFactory(Platform::DI::DiContainer& container)
    : BrovanVipModelFactory(container.Resolve<IBrovanVipRewardAmountService>(), ContextRandom(container)) {}

std::unique_ptr<Tamsel::Vip::VipModel> BrovanVipModelFactory::Create(
    const std::shared_ptr<const Tamsel::Vip::VipStaticModel>& vipStaticModel) {
    const auto* row = dynamic_cast<const BrovanVipStaticModel*>(vipStaticModel.get());
    if (!row) return nullptr;
    const float base = rewardAmount.GetRewardAmount();
    auto model = std::make_unique<BrovanVipModel>();
    model->staticModel = vipStaticModel;
    // With initialDelay 60 and delays 30 and 90 this gives 90 or 150. The delay is drawn before
    // the multiplier; swapping them changes what a given seed produces.
    model->delay = row->initialDelay + Draw(row->delay, random);
    model->reward = Draw(row->multiplier, random) * base;
    return model;
}

} // namespace Tamsel::Brovan::Vip
