#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Game {

// The cooldowns of the ad-based time reducer. Stand-in until the time reducer issue gives the record its own fields:
// only what the save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct ProgressTimeReducerPersistentData {
    static void Describe(Json::Members<ProgressTimeReducerPersistentData>&) {}
};

} // namespace Tamsel::Brovan::Game
