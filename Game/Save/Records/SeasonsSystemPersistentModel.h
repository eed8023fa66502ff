#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <optional>

namespace Tamsel::Brovan::Game {

// The seasons: the current one, null when there is none. Stand-in until the seasons issue gives the record its own
// fields: only what the save's rules read is here, and members a stored root holds beyond these are skipped when it
// is read.
struct SeasonsSystemPersistentModel {
    struct Season {
        static void Describe(Json::Members<Season>&) {}
    };

    std::optional<Season> currentSeason;

    static void Describe(Json::Members<SeasonsSystemPersistentModel>& m) {
        m("currentSeason", &SeasonsSystemPersistentModel::currentSeason);
    }
};

} // namespace Tamsel::Brovan::Game
