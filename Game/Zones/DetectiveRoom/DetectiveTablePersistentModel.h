#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"

namespace Tamsel::Brovan::Game::Zones {

// A detective table's save record: the game zone's, with nothing of its own (its job is not saved).
struct DetectiveTablePersistentModel : Brovan::Zones::BrovanZonePersistentModel {
    static void Describe(Json::Members<DetectiveTablePersistentModel>& m) {
        m.Base<Brovan::Zones::BrovanZonePersistentModel>();
    }
};
BROVAN_JSON_SUBTYPE(DetectiveTablePersistentModel, "DetectiveTablePersistentModel",
                    Brovan::Zones::BrovanZonePersistentModel);

} // namespace Tamsel::Brovan::Game::Zones
