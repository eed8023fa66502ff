#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneStaticModel.h"

namespace Tamsel::Brovan::Game {

// A room of the firm, a row of the game-data sheet "zones".
using BrovanZoneStaticModel = Brovan::Zones::BrovanZoneStaticModel;

} // namespace Tamsel::Brovan::Game
