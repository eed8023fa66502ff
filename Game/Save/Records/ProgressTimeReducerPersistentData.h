#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerPersistentData.h"

namespace Tamsel::Brovan::Game {

// The save root's "progressTimeReducerCooldowns".
using ProgressTimeReducerPersistentData = Brovan::ProgressTimeReducer::ProgressTimeReducerPersistentData;

} // namespace Tamsel::Brovan::Game
