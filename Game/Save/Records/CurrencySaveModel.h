#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Game {

// The save record of one currency. Stand-in until the economy issue gives the record its own fields: only what the
// save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct CurrencySaveModel {
    static void Describe(Json::Members<CurrencySaveModel>&) {}
};

} // namespace Tamsel::Brovan::Game
