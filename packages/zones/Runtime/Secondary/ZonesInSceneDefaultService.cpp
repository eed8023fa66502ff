/*
 * Collects the scene's zone views through the world, searching afresh on each call.
 */
#include "packages/zones/Runtime/Secondary/ZonesInSceneDefaultService.h"

#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Zones {

ZonesInSceneDefaultService::ZonesInSceneDefaultService(Platform::DI::DiContainer& container)
    : ZonesInSceneDefaultService(container.Resolve<Platform::Engine::World>()) {}

std::vector<IZoneView*> ZonesInSceneDefaultService::FindZoneViewsInScene() const {
    std::vector<IZoneView*> views;
    // Copied one by one because a vector of ZoneView pointers does not convert to one of IZoneView
    // pointers.
    for (ZoneView* view : world.FindObjectsOfType<ZoneView>()) views.push_back(view);
    return views;
}

} // namespace Tamsel::Zones
