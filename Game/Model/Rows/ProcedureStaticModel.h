#pragma once

#include "Modules/Procedures/Runtime/Primary/ProcedureStaticModel.h"

namespace Tamsel::Brovan::Game {

// A row of the game-data sheet "procedures".
using ProcedureStaticModel = Brovan::Procedures::ProcedureStaticModel;

} // namespace Tamsel::Brovan::Game
