#pragma once

#include "Modules/Season/Runtime/Primary/SeasonsSystemPersistentModel.h"

namespace Tamsel::Brovan::Game {

// The save root's "seasons".
using SeasonsSystemPersistentModel = Brovan::Season::SeasonsSystemPersistentModel;

} // namespace Tamsel::Brovan::Game
