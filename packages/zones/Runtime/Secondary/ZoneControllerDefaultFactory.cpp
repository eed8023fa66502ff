/*
 * Passes ownership of the model to a controller built by the container; a null model gives null
 * before the container is used.
 */
#include "packages/zones/Runtime/Secondary/ZoneControllerDefaultFactory.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Zones {

std::unique_ptr<ZoneController> ZoneControllerDefaultFactory::Create(std::unique_ptr<ZoneModel> model) {
    if (!model) return nullptr;
    return container.Instantiate<ZoneController>(std::move(model));
}

} // namespace Tamsel::Zones
