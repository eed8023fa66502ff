#pragma once

#include "Game/Zones/Stats/DefaultStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

// The menu of a room that has its provider but shows no figures.
class ReceptionBoothStatProvider : public DefaultStatProvider {};

} // namespace Tamsel::Brovan::Game::Zones
