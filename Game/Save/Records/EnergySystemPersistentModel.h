#pragma once

#include "Modules/Energy/Runtime/Primary/EnergySystemPersistentModel.h"

namespace Tamsel::Brovan::Game {

// The save root's "energy".
using EnergySystemPersistentModel = Brovan::Energy::EnergySystemPersistentModel;

} // namespace Tamsel::Brovan::Game
