#pragma once

#include "Core/Game/Base/Model/Game/GameStaticModel.h"
#include "Core/Game/Json/JsonDescribedOnce.h"

namespace Tamsel::Core::Game::Base::Model {

// The game data over the framework's own rows, as the base game and the framework's tests bind it.
using FrameworkStaticModel =
    GameStaticModel<InAppStaticModel, InGameStaticModel, ResourceStaticModel, CharacterStaticModel, LevelingStaticModel,
                    ItemStaticModel, BuildingStaticModel, InventoryStaticModel, ConfigurationStaticModel,
                    GachaSpinStaticModel, BundleModel, ArenaStaticModel, QuestStaticModel, QuestGroupStaticModel>;

// Compiled once, in FrameworkStaticModel.cpp.
extern template class GameStaticModel<InAppStaticModel, InGameStaticModel, ResourceStaticModel, CharacterStaticModel,
                                      LevelingStaticModel, ItemStaticModel, BuildingStaticModel, InventoryStaticModel,
                                      ConfigurationStaticModel, GachaSpinStaticModel, BundleModel, ArenaStaticModel,
                                      QuestStaticModel, QuestGroupStaticModel>;

} // namespace Tamsel::Core::Game::Base::Model

BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Core::Game::Base::Model::FrameworkStaticModel);
