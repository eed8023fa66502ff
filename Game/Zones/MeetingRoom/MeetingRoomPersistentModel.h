/*
 * Save data of a meeting room: the general zone record extended with the room's special case.
 * MeetingRoomController fills it in GeneratePersistentModel and reads it back in LoadInternal.
 */
#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Game/Cases/BrovanCasePersistentModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"

#include <optional>

namespace Tamsel::Brovan::Game::Zones {

// The meeting room's case: its save pair, null when no case is assigned.
struct ZoneSpecialCasePersistentModel {
    std::optional<Cases::BrovanCasePersistentModel> assignedCase;

    static void Describe(Json::Members<ZoneSpecialCasePersistentModel>& m) {
        m("assignedCase", &ZoneSpecialCasePersistentModel::assignedCase);
    }
};

struct MeetingRoomPersistentModel : Brovan::Zones::BrovanZonePersistentModel {
    ZoneSpecialCasePersistentModel specialCase;

    static void Describe(Json::Members<MeetingRoomPersistentModel>& m) {
        // Brings in the members of the general zone record, which this type would otherwise leave
        // out of its description.
        m.Base<Brovan::Zones::BrovanZonePersistentModel>();
        m("specialCase", &MeetingRoomPersistentModel::specialCase);
    }
};
// LoadInternal receives records by their base type and casts down, so a loaded room must come back
// as this subtype.
BROVAN_JSON_SUBTYPE(MeetingRoomPersistentModel, "MeetingRoomPersistentModel", Brovan::Zones::BrovanZonePersistentModel);

} // namespace Tamsel::Brovan::Game::Zones
