#pragma once

#include "Core/Game/Base/Model/Game/FrameworkDynamicModel.h"

namespace Tamsel::Game {

// The base game's server-side data: the framework's maps over the framework's own records.
using GameDynamicModel = Core::Game::Base::Model::FrameworkDynamicModel;

// Replies read the model they hold by its interface onto this one by its actual type.
BROVAN_JSON_IN_PLACE_SUBTYPE(GameDynamicModel, "GameDynamicModel", Core::Game::Base::Model::IGameDynamicModel);

} // namespace Tamsel::Game
