#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

// The managers the player has unlocked. Stand-in until the economy and progression issue gives the record its own
// fields: only what the save's rules read is here, and members a stored root holds beyond these are skipped when it
// is read.
struct ManagerServicePersistentModel {
    std::vector<std::string> unlockedManagers;

    static void Describe(Json::Members<ManagerServicePersistentModel>& m) {
        m("unlockedManagers", &ManagerServicePersistentModel::unlockedManagers);
    }
};

} // namespace Tamsel::Brovan::Game
