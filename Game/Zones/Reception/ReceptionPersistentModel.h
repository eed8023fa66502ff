/*
 * Defines the reception's save record and how it maps to JSON. Describe takes in the base record's
 * members and adds the improvement tier, and the registration below ties the type to its name as a
 * subtype of the base record.
 */
#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"
#include "Modules/Zones/Runtime/Primary/ImprovementTierPersistentModel.h"

namespace Tamsel::Brovan::Game::Zones {

// The reception's save record: the game zone's record and its improvement tier.
struct ReceptionPersistentModel : Brovan::Zones::BrovanZonePersistentModel {
    Brovan::Zones::ImprovementTierPersistentModel improvements;

    static void Describe(Json::Members<ReceptionPersistentModel>& m) {
        m.Base<Brovan::Zones::BrovanZonePersistentModel>();
        // The key is part of the save format: renaming it would leave the tier in existing saves
        // unread.
        m("improvements", &ReceptionPersistentModel::improvements);
    }
};
BROVAN_JSON_SUBTYPE(ReceptionPersistentModel, "ReceptionPersistentModel", Brovan::Zones::BrovanZonePersistentModel);

} // namespace Tamsel::Brovan::Game::Zones
