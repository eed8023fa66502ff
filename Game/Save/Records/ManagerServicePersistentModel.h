#pragma once

#include "packages/managers/Runtime/Primary/ManagerServicePersistentModel.h"

namespace Tamsel::Brovan::Game {

// The save root's "managers".
using ManagerServicePersistentModel = Tamsel::Managers::ManagerServicePersistentModel;

} // namespace Tamsel::Brovan::Game
