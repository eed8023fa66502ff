#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleStaticModel.h"

namespace Tamsel::Brovan::Game {

// A kind of person, a row of the game-data sheet "people": the people module's row.
using BrovanPeopleStaticModel = Tamsel::Brovan::People::BrovanPeopleStaticModel;

} // namespace Tamsel::Brovan::Game
