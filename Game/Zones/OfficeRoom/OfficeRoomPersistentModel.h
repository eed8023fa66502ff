#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Modules/Procedures/Runtime/Primary/ProcedurePersistentModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"
#include "Modules/Zones/Runtime/Primary/ImprovementTierPersistentModel.h"

namespace Tamsel::Brovan::Game::Zones {

// An office's save record: the game zone's record, its improvement tier and the procedure under way. The client
// and the lawyer are not kept here: their registries seat them again when they load.
struct OfficeRoomPersistentModel : Brovan::Zones::BrovanZonePersistentModel {
    Brovan::Zones::ImprovementTierPersistentModel improvements;
    bool hasProcedure = false;
    // The empty record while there is no procedure.
    Brovan::Procedures::ProcedurePersistentModel procedure;

    static void Describe(Json::Members<OfficeRoomPersistentModel>& m) {
        m.Base<Brovan::Zones::BrovanZonePersistentModel>();
        m("improvements", &OfficeRoomPersistentModel::improvements);
        m("hasProcedure", &OfficeRoomPersistentModel::hasProcedure);
        m("procedure", &OfficeRoomPersistentModel::procedure);
    }
};
BROVAN_JSON_SUBTYPE(OfficeRoomPersistentModel, "OfficeRoomPersistentModel", Brovan::Zones::BrovanZonePersistentModel);

} // namespace Tamsel::Brovan::Game::Zones
