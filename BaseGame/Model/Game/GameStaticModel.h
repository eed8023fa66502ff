#pragma once

#include "Core/Game/Base/Model/Game/GameStaticModel.h"

namespace Tamsel::Game {

// The base game's game data: the framework's tables over the framework's own rows.
using GameStaticModel = Core::Game::Base::Model::GameStaticModel<
    Core::Game::Base::Model::InAppStaticModel, Core::Game::Base::Model::InGameStaticModel,
    Core::Game::Base::Model::ResourceStaticModel, Core::Game::Base::Model::CharacterStaticModel,
    Core::Game::Base::Model::LevelingStaticModel, Core::Game::Base::Model::ItemStaticModel,
    Core::Game::Base::Model::BuildingStaticModel, Core::Game::Base::Model::InventoryStaticModel,
    Core::Game::Base::Model::ConfigurationStaticModel, Core::Game::Base::Model::GachaSpinStaticModel,
    Core::Game::Base::Model::BundleModel, Core::Game::Base::Model::ArenaStaticModel,
    Core::Game::Base::Model::QuestStaticModel, Core::Game::Base::Model::QuestGroupStaticModel>;

// Replies read the model they hold by its interface onto this one by its actual type.
BROVAN_JSON_IN_PLACE_SUBTYPE(GameStaticModel, "GameStaticModel", Core::Game::Base::Model::IGameStaticModel);

} // namespace Tamsel::Game
