#pragma once

#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Zones {

// The zone rows of the game data by id.
class IZoneStaticModelsService {
public:
    virtual ~IZoneStaticModelsService() = default;
    // Null when no row has the id.
    virtual std::shared_ptr<const ZoneStaticModel> FindZoneStaticModel(const std::string& id) const = 0;
};

} // namespace Tamsel::Zones
