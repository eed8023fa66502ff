#pragma once

#include "Modules/Skills/Runtime/Primary/SkillDynamicModel.h"

namespace Tamsel::Brovan::Game {

// A lawyer skill as the server holds it (the dynamic model's "premiumResearches").
using SkillDynamicModel = Brovan::Skills::SkillDynamicModel;

} // namespace Tamsel::Brovan::Game
