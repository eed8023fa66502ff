#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"

namespace Tamsel::Brovan::Game::Zones {

// A cubicle's save record: the game zone's, with nothing of its own (its job is not saved).
struct CubiclePersistentModel : Brovan::Zones::BrovanZonePersistentModel {
    static void Describe(Json::Members<CubiclePersistentModel>& m) {
        m.Base<Brovan::Zones::BrovanZonePersistentModel>();
    }
};
BROVAN_JSON_SUBTYPE(CubiclePersistentModel, "CubiclePersistentModel", Brovan::Zones::BrovanZonePersistentModel);

} // namespace Tamsel::Brovan::Game::Zones
