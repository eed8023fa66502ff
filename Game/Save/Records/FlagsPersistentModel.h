#pragma once

#include "Modules/Flags/Runtime/Primary/FlagsPersistentModel.h"

namespace Tamsel::Brovan::Game {

// The save root's "flags".
using FlagsPersistentModel = Brovan::Flags::FlagsPersistentModel;

} // namespace Tamsel::Brovan::Game
