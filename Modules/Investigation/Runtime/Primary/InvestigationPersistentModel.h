#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Investigation {

// The saved state of one investigation.
struct InvestigationPersistentModel {
    std::string id;
    bool isUnlocked = false;
    // Seconds; negative once a tick took it past 0.
    float unlockTimeLeft = 0.0f;
    bool inProgress = false;

    static void Describe(Json::Members<InvestigationPersistentModel>& m) {
        using M = InvestigationPersistentModel;
        m("id", &M::id);
        m("isUnlocked", &M::isUnlocked);
        m("unlockTimeLeft", &M::unlockTimeLeft);
        m("inProgress", &M::inProgress);
    }
};

} // namespace Tamsel::Brovan::Investigation
