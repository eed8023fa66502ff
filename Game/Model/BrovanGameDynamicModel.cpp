/*
 * Compiles the framework's dynamic-model template and the JSON descriptions for the game's types,
 * matching the header's extern declarations, and answers whether a special case's prize is
 * claimed.
 */
#include "Game/Model/BrovanGameDynamicModel.h"

#include <algorithm>

namespace Tamsel::Core::Game::Base::Model {

template class GameDynamicModel<PlayerDynamicModel, CharacterDynamicModel, ItemDynamicModel, BuildingDynamicModel,
                                InventoryDynamicModel, ProgressDynamicModel, QuestDynamicModel, QuestGroupDynamicModel,
                                StatisticsDynamicModel, InBoxModel, Brovan::Game::BrovanSaleDynamicModel,
                                IncrementalSaleDynamicModel, FriendModel, SuggestedFriendsModel>;

} // namespace Tamsel::Core::Game::Base::Model

namespace Tamsel::Brovan::Game {

bool BrovanGameDynamicModel::IsSpecialCasePrizeClaimed(const std::string& specialCaseId, int prizePosition) const {
    auto claimed = _specialCasePrizesClaimed.find(specialCaseId);
    // The end() test must come first, since an unknown case has no list to search. With "A"
    // holding 0 and 2, position 2 gives true, position 1 false.
    return claimed != _specialCasePrizesClaimed.end() &&
           std::find(claimed->second.begin(), claimed->second.end(), prizePosition) != claimed->second.end();
}

} // namespace Tamsel::Brovan::Game

BROVAN_JSON_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameDynamicModelBase);
BROVAN_JSON_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameDynamicModel);
