#pragma once

#include "Modules/Clients/Runtime/Primary/ClientsSystemPersistentModel.h"

namespace Tamsel::Brovan::Game {

// The save root's "clients".
using ClientsSystemPersistentModel = Brovan::Clients::ClientsSystemPersistentModel;

} // namespace Tamsel::Brovan::Game
