#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamsel::Brovan::Zones {

// A zone's stored documents: amount by document id.
struct ZoneStoragePersistentModel {
    std::map<std::string, std::int32_t> storedElements;

    static void Describe(Json::Members<ZoneStoragePersistentModel>& m) {
        m("storedElements", &ZoneStoragePersistentModel::storedElements);
    }
};

} // namespace Tamsel::Brovan::Zones
