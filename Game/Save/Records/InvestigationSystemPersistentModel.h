#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

// One record per investigation. Stand-in until the cases and investigations issue gives the record its own fields:
// only what the save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct InvestigationSystemPersistentModel {
    struct Investigation {
        std::string id;
        static void Describe(Json::Members<Investigation>& m) { m("id", &Investigation::id); }
    };

    std::vector<Investigation> investigations;

    static void Describe(Json::Members<InvestigationSystemPersistentModel>& m) {
        m("investigations", &InvestigationSystemPersistentModel::investigations);
    }
};

} // namespace Tamsel::Brovan::Game
