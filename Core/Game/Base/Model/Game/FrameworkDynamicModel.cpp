/*
 * Holds the single instantiation of GameDynamicModel over the framework's records. The header's
 * extern declaration stops other units from making their own, so both type lists must stay
 * identical, order included.
 */
#include "Core/Game/Base/Model/Game/FrameworkDynamicModel.h"

namespace Tamsel::Core::Game::Base::Model {

template class GameDynamicModel<PlayerDynamicModel, CharacterDynamicModel, ItemDynamicModel, BuildingDynamicModel,
                                InventoryDynamicModel, ProgressDynamicModel, QuestDynamicModel, QuestGroupDynamicModel,
                                StatisticsDynamicModel, InBoxModel, SaleDynamicModel, IncrementalSaleDynamicModel,
                                FriendModel, SuggestedFriendsModel>;

} // namespace Tamsel::Core::Game::Base::Model

BROVAN_JSON_DESCRIPTION(Tamsel::Core::Game::Base::Model::FrameworkDynamicModel);
