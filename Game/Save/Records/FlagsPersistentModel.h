#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <map>
#include <string>

namespace Tamsel::Brovan::Game {

// The flags by group and name. Stand-in until the economy and progression issue gives the record its own fields:
// only what the save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct FlagsPersistentModel {
    std::map<std::string, std::map<std::string, bool>> flags;

    static void Describe(Json::Members<FlagsPersistentModel>& m) {
        m("flags", &FlagsPersistentModel::flags);
    }
};

} // namespace Tamsel::Brovan::Game
