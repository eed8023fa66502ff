#pragma once

#include "Modules/Investigation/Runtime/Primary/InvestigationStaticModel.h"

namespace Tamsel::Brovan::Game {

// A row of the game-data sheet "investigations".
using InvestigationStaticModel = Brovan::Investigation::InvestigationStaticModel;

} // namespace Tamsel::Brovan::Game
