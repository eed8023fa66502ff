#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementTierStaticModel.h"

namespace Tamsel::Brovan::Game {

// An improvement tier, a row of the game-data sheet "improvementTiers".
using ImprovementTierStaticModel = Brovan::Improvements::ImprovementTierStaticModel;

} // namespace Tamsel::Brovan::Game
