#pragma once

#include "packages/zones/Runtime/Secondary/IZoneModelFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

class IZoneStaticModelsService;

// A plain ZoneModel over the row found by the row lookup; null when there is no row.
class ZoneModelDefaultFactory : public IZoneModelFactory {
public:
    explicit ZoneModelDefaultFactory(const IZoneStaticModelsService& rows) : rows(rows) {}
    explicit ZoneModelDefaultFactory(Platform::DI::DiContainer& container);

    std::unique_ptr<ZoneModel> Create(const std::string& id, const std::string& templateId) override;

private:
    const IZoneStaticModelsService& rows;
};

} // namespace Tamsel::Zones
