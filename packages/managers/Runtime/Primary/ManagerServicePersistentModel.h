#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Managers {

// The save's "managers": the ids of the hired managers in the order they were hired.
struct ManagerServicePersistentModel {
    std::vector<std::string> unlockedManagers;

    static void Describe(Json::Members<ManagerServicePersistentModel>& m) {
        m("unlockedManagers", &ManagerServicePersistentModel::unlockedManagers);
    }
};

} // namespace Tamsel::Managers
