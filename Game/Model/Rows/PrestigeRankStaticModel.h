#pragma once

#include "Modules/Prestige/Runtime/Primary/PrestigeRankStaticModel.h"

namespace Tamsel::Brovan::Game {

// A row of the game-data sheet "prestigeRanks".
using PrestigeRankStaticModel = Brovan::Prestige::PrestigeRankStaticModel;

} // namespace Tamsel::Brovan::Game
