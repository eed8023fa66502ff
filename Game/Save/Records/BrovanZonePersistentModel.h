#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"

namespace Tamsel::Brovan::Game {

// The save record of one zone; the zone kinds' records derive from it.
using BrovanZonePersistentModel = Brovan::Zones::BrovanZonePersistentModel;

} // namespace Tamsel::Brovan::Game
