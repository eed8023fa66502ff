#pragma once

#include "Modules/Vip/Runtime/Primary/BrovanVipStaticModel.h"

namespace Tamsel::Brovan::Game {

// A row of the game-data sheet "vips".
using BrovanVipStaticModel = Brovan::Vip::BrovanVipStaticModel;

} // namespace Tamsel::Brovan::Game
