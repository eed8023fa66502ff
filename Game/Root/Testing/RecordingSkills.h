#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingSkills : RecordedTicked<Brovan::Skills::ISkillsSystem> {
    using RecordedTicked::RecordedTicked;
    void RefreshAllSkills() override { Record("RefreshAllSkills"); }
};

} // namespace Tamsel::Brovan::Game::Testing
