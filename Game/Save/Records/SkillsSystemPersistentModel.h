#pragma once

#include "Modules/Skills/Runtime/Primary/SkillsSystemPersistentModel.h"

namespace Tamsel::Brovan::Game {

// The skills' entry of the save root: the cooldowns.
using SkillsSystemPersistentModel = Brovan::Skills::SkillsSystemPersistentModel;

} // namespace Tamsel::Brovan::Game
