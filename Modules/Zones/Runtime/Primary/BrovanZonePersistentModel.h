#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Zones/Runtime/Primary/ZoneStoragePersistentModel.h"
#include "packages/zones/Runtime/Primary/ZoneSaveModel.h"

namespace Tamsel::Brovan::Zones {

// A game zone's save record: the zones module's record and the zone's storage. The zone kinds with data of
// their own extend it; the save's map of zone records names each record's actual kind.
struct BrovanZonePersistentModel : Tamsel::Zones::ZoneSaveModel {
    ZoneStoragePersistentModel storage;

    static void Describe(Json::Members<BrovanZonePersistentModel>& m) {
        m.Base<Tamsel::Zones::ZoneSaveModel>();
        m("storage", &BrovanZonePersistentModel::storage);
    }
};

} // namespace Tamsel::Brovan::Zones
