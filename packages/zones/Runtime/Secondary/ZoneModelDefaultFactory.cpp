/*
 * Finds the zone's row by template id and passes it, with the zone's own id, to a new model.
 */
#include "packages/zones/Runtime/Secondary/ZoneModelDefaultFactory.h"

#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Zones {

ZoneModelDefaultFactory::ZoneModelDefaultFactory(Platform::DI::DiContainer& container)
    : ZoneModelDefaultFactory(container.Resolve<IZoneStaticModelsService>()) {}

std::unique_ptr<ZoneModel> ZoneModelDefaultFactory::Create(const std::string& id, const std::string& templateId) {
    std::shared_ptr<const ZoneStaticModel> row = rows.FindZoneStaticModel(templateId);
    // ZonesSystem::Create takes this null as a failed creation and registers nothing.
    if (!row) return nullptr;
    return std::make_unique<ZoneModel>(id, std::move(row));
}

} // namespace Tamsel::Zones
