#pragma once

#include "Modules/Investigation/Runtime/Primary/InvestigationSystemPersistentModel.h"

namespace Tamsel::Brovan::Game {

// The save root's "investigations".
using InvestigationSystemPersistentModel = Brovan::Investigation::InvestigationSystemPersistentModel;

} // namespace Tamsel::Brovan::Game
