#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"

namespace Tamsel::Brovan::Game {

// A room of the firm, a row of the game-data sheet "zones": the zones module's row; the game's own fields
// come with the features that read them.
struct BrovanZoneStaticModel : Tamsel::Zones::ZoneStaticModel {
    // An office's factor on its procedure duration in the earnings of the time away.
    float simulationMultiplier = 1.0f;

    static void Describe(Json::Members<BrovanZoneStaticModel>& m) {
        m.Base<Tamsel::Zones::ZoneStaticModel>();
        m("simulation_multiplier", &BrovanZoneStaticModel::simulationMultiplier);
    }
};

} // namespace Tamsel::Brovan::Game
