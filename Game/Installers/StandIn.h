#pragma once

#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Installer {

// The game's installers bind the systems not built yet through the container's stand-in binding, which
// gives way to the real one.
using Platform::DI::StandIn;

} // namespace Tamsel::Brovan::Game::Installer
