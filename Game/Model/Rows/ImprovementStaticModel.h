#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementStaticModel.h"

namespace Tamsel::Brovan::Game {

// A room improvement, a row of the game-data sheet "improvements".
using ImprovementStaticModel = Brovan::Improvements::ImprovementStaticModel;

} // namespace Tamsel::Brovan::Game
