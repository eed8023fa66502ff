#include "packages/zones/Runtime/Secondary/ZonesInSceneDefaultService.h"

#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Zones {

ZonesInSceneDefaultService::ZonesInSceneDefaultService(Platform::DI::DiContainer& container)
    : ZonesInSceneDefaultService(container.Resolve<Platform::Engine::World>()) {}

std::vector<IZoneView*> ZonesInSceneDefaultService::FindZoneViewsInScene() const {
    return world.FindObjectsOfType<IZoneView>();
}

} // namespace Tamsel::Zones
