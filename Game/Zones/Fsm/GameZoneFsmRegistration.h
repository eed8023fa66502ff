#pragma once

namespace Tamsel::Brovan::Game::Zones {

// Makes the game's zone searches known to the graphs by name.
void RegisterGameZoneFsmActions();

} // namespace Tamsel::Brovan::Game::Zones
