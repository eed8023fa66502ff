/*
 * Defines what a delivery booth adds to the zone's save record and how it is described for JSON.
 * Describe names the base's members and then the two added here, and the macro registers the type
 * under the zone record.
 */
#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"
#include "Modules/Zones/Runtime/Primary/ImprovementTierPersistentModel.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::Zones {

// A delivery booth's save record: the game zone's record, its improvement tier and its filter's value.
struct DeliveryBoothPersistentModel : Brovan::Zones::BrovanZonePersistentModel {
    Brovan::Zones::ImprovementTierPersistentModel improvements;
    // Zero is ALL, so a filter left unset loads as fetching everything.
    std::int32_t documentsToRetrieve = 0;

    static void Describe(Json::Members<DeliveryBoothPersistentModel>& m) {
        m.Base<Brovan::Zones::BrovanZonePersistentModel>();
        m("improvements", &DeliveryBoothPersistentModel::improvements);
        m("documentsToRetrieve", &DeliveryBoothPersistentModel::documentsToRetrieve);
    }
};
BROVAN_JSON_SUBTYPE(DeliveryBoothPersistentModel, "DeliveryBoothPersistentModel",
                    Brovan::Zones::BrovanZonePersistentModel);

} // namespace Tamsel::Brovan::Game::Zones
