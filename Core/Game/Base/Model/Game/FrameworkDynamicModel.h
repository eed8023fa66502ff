#pragma once

#include "Core/Game/Base/Model/Game/GameDynamicModel.h"
#include "Core/Game/Json/JsonDescribedOnce.h"

namespace Tamsel::Core::Game::Base::Model {

// The player's server-side data over the framework's own records, as the base game and the framework's tests
// bind it.
using FrameworkDynamicModel =
    GameDynamicModel<PlayerDynamicModel, CharacterDynamicModel, ItemDynamicModel, BuildingDynamicModel,
                     InventoryDynamicModel, ProgressDynamicModel, QuestDynamicModel, QuestGroupDynamicModel,
                     StatisticsDynamicModel, InBoxModel, SaleDynamicModel, IncrementalSaleDynamicModel, FriendModel,
                     SuggestedFriendsModel>;

// Compiled once, in FrameworkDynamicModel.cpp.
extern template class GameDynamicModel<
    PlayerDynamicModel, CharacterDynamicModel, ItemDynamicModel, BuildingDynamicModel, InventoryDynamicModel,
    ProgressDynamicModel, QuestDynamicModel, QuestGroupDynamicModel, StatisticsDynamicModel, InBoxModel,
    SaleDynamicModel, IncrementalSaleDynamicModel, FriendModel, SuggestedFriendsModel>;

} // namespace Tamsel::Core::Game::Base::Model

BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Core::Game::Base::Model::FrameworkDynamicModel);
