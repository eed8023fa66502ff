#pragma once

#include "Modules/Skills/Runtime/Primary/eSkillType.h"

#include <string>

namespace Platform::Engine {
class Random;
}
namespace Tamsel::Brovan::Skills {
class ISkillService;
}

namespace Tamsel::Brovan::Game::Procedures {

// True when a skill of that type is active for the procedure type (it is told its effect was applied), else when
// the chance is above 0 and a uniform draw in [0, 1) is at most the chance.
bool SkillOrChance(const Skills::ISkillService& skills, Skills::eSkillType skillType, const std::string& procedureType,
                   float chance, Platform::Engine::Random& random);

} // namespace Tamsel::Brovan::Game::Procedures
