#pragma once

#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"

namespace Tamsel::Brovan::Game {

// What the game root and the save's restore call: the start, and the refresh once the city's zones are there.
using IPrestigeService = Brovan::Prestige::IPrestigeService;

} // namespace Tamsel::Brovan::Game
