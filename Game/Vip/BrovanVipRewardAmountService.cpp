/*
 * Works out a VIP's pay from the current prestige rank and the global profits bonus, both read
 * anew at each call.
 */
#include "Game/Vip/BrovanVipRewardAmountService.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Vip {

BrovanVipRewardAmountService::BrovanVipRewardAmountService(Platform::DI::DiContainer& container)
    : BrovanVipRewardAmountService(container.Resolve<Prestige::IPrestigeRankProvider>(),
                                   container.Resolve<Bonuses::BrovanBonusesService>()) {}

float BrovanVipRewardAmountService::GetRewardAmount() const {
    const auto rank = ranks.GetCurrentPrestigeRankStaticModel();
    if (!rank) {
        Platform::Engine::Log::Error("#Vip# No prestige rank: the VIP pays nothing");
        return 0.0f;
    }
    // A bonus of 0.5 means half as much again: a rank amount of 300 pays 300 * 1.5 = 450.
    return rank->vipAmount * (1.0f + bonuses.GetGlobalProfitsBonus());
}

} // namespace Tamsel::Brovan::Game::Vip
