#pragma once

#include "Core/Game/Base/Model/Game/FrameworkStaticModel.h"

namespace Tamsel::Game {

// The base game's game data: the framework's tables over the framework's own rows.
using GameStaticModel = Core::Game::Base::Model::FrameworkStaticModel;

// Replies read the model they hold by its interface onto this one by its actual type.
BROVAN_JSON_IN_PLACE_SUBTYPE(GameStaticModel, "GameStaticModel", Core::Game::Base::Model::IGameStaticModel);

} // namespace Tamsel::Game
