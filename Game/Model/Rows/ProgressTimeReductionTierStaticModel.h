#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReductionTierStaticModel.h"

namespace Tamsel::Brovan::Game {

// A row of the game-data sheet "progressTimeReductionTiers".
using ProgressTimeReductionTierStaticModel = Brovan::ProgressTimeReducer::ProgressTimeReductionTierStaticModel;

} // namespace Tamsel::Brovan::Game
