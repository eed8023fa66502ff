#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

// The tutorials' progress. Stand-in until the tutorials issue gives the record its own fields: only what the save's
// rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct TutorialsPersistentData {
    std::vector<std::string> completedTutorials;

    static void Describe(Json::Members<TutorialsPersistentData>& m) {
        m("completedTutorials", &TutorialsPersistentData::completedTutorials);
    }
};

} // namespace Tamsel::Brovan::Game
