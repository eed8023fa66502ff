/*
 * Takes the reward store from the container and hands a season its matching rewards by scanning
 * that whole store.
 */
#include "BaseGame/Warehouses/SeasonsWarehouse.h"

namespace Tamsel::Game::Warehouses {

void SeasonsWarehouse::Inject(Platform::DI::DiContainer& container) {
    _seasonsWarehouse = &container.Resolve<Stores::IWarehouse<System::ISeasonReward>>();
}

bool SeasonsWarehouse::ResolveReferences(System::ISeason& season) {
    // A missing reward store counts as resolved here, so the season is not retried on that
    // account.
    if (!_seasonsWarehouse) return true;
    const std::string prefix = season.PrizesPrefix();
    // The prefix may stand anywhere in the id, not just at its start, and an empty one matches
    // every reward.
    for (const std::shared_ptr<System::ISeasonReward>& reward : *_seasonsWarehouse)
        if (reward->Id().find(prefix) != std::string::npos && !season.HasReward(*reward)) season.AddReward(reward);
    return true;
}

} // namespace Tamsel::Game::Warehouses
