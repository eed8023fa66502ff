#pragma once

namespace Tamsel::Brovan::Game::Tutorial {

// The game's tutorials, by the numbers their settings and saves use.
enum class eBrovanTutorial {
    Intro = 0,
    LevelUpRank = 1,
    FirstProcedureWithRequirements = 2,
    ProcedureWithRequirementsFinished = 3,
    VaultFull = 4,
    ArchiveRequirements = 5,
    FirstSpecialCase = 6,
    FirstSkill = 7,
    FirstTrial = 8,
    SecondSpecialCase = 9,
};

} // namespace Tamsel::Brovan::Game::Tutorial
