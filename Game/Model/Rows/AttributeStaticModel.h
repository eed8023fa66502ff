#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/AttributeStaticModel.h"

namespace Tamsel::Brovan::Game {

// A row of the game-data sheet "attributes".
using AttributeStaticModel = Brovan::LawyerAttributes::AttributeStaticModel;

} // namespace Tamsel::Brovan::Game
