/*
 * Adds the improvement tier to the game zone's save record and registers the result as a JSON
 * subtype of that record.
 */
#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonePersistentModel.h"
#include "Modules/Zones/Runtime/Primary/ImprovementTierPersistentModel.h"

namespace Tamsel::Brovan::Game::Zones {

// A generator's save record: the game zone's record and its improvement tier.
struct GeneratorPersistentModel : Brovan::Zones::BrovanZonePersistentModel {
    Brovan::Zones::ImprovementTierPersistentModel improvements;

    static void Describe(Json::Members<GeneratorPersistentModel>& m) {
        // The inherited members must be described here too, or the generator's JSON would carry
        // the tier without the zone's own data.
        m.Base<Brovan::Zones::BrovanZonePersistentModel>();
        m("improvements", &GeneratorPersistentModel::improvements);
    }
};
BROVAN_JSON_SUBTYPE(GeneratorPersistentModel, "GeneratorPersistentModel", Brovan::Zones::BrovanZonePersistentModel);

} // namespace Tamsel::Brovan::Game::Zones
