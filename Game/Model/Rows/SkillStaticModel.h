#pragma once

#include "Modules/Skills/Runtime/Primary/SkillStaticModel.h"

namespace Tamsel::Brovan::Game {

// A lawyer skill, a row of the game-data sheet "premiumResearches".
using SkillStaticModel = Brovan::Skills::SkillStaticModel;

} // namespace Tamsel::Brovan::Game
