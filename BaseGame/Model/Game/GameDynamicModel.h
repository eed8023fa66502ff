#pragma once

#include "Core/Game/Base/Model/Game/GameDynamicModel.h"

namespace Tamsel::Game {

// The base game's server-side data: the framework's maps over the framework's own records.
using GameDynamicModel = Core::Game::Base::Model::GameDynamicModel<
    Core::Game::Base::Model::PlayerDynamicModel, Core::Game::Base::Model::CharacterDynamicModel,
    Core::Game::Base::Model::ItemDynamicModel, Core::Game::Base::Model::BuildingDynamicModel,
    Core::Game::Base::Model::InventoryDynamicModel, Core::Game::Base::Model::ProgressDynamicModel,
    Core::Game::Base::Model::QuestDynamicModel, Core::Game::Base::Model::QuestGroupDynamicModel,
    Core::Game::Base::Model::StatisticsDynamicModel, Core::Game::Base::Model::InBoxModel,
    Core::Game::Base::Model::SaleDynamicModel, Core::Game::Base::Model::IncrementalSaleDynamicModel,
    Core::Game::Base::Model::FriendModel, Core::Game::Base::Model::SuggestedFriendsModel>;

// Replies read the model they hold by its interface onto this one by its actual type.
BROVAN_JSON_IN_PLACE_SUBTYPE(GameDynamicModel, "GameDynamicModel", Core::Game::Base::Model::IGameDynamicModel);

} // namespace Tamsel::Game
