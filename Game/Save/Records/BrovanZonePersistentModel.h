#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Game {

// The save record of one zone. Stand-in until the zones issue gives the record its own fields: only what the save's
// rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct BrovanZonePersistentModel {
    static void Describe(Json::Members<BrovanZonePersistentModel>&) {}
};

} // namespace Tamsel::Brovan::Game
