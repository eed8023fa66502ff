/*
 * Lists the scene's game zone views for code that knows them just as IZoneView, by asking the
 * engine's world anew at each call.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZonesInSceneService.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Brovan::Zones {

// The world is kept by reference, so it must outlive this service.
BrovanZonesInSceneService::BrovanZonesInSceneService(Platform::DI::DiContainer& container)
    : BrovanZonesInSceneService(container.Resolve<Platform::Engine::World>()) {}

std::vector<Tamsel::Zones::IZoneView*> BrovanZonesInSceneService::FindZoneViewsInScene() const {
    std::vector<Tamsel::Zones::IZoneView*> views;
    for (BrovanZoneView* view : world.FindObjectsOfType<BrovanZoneView>()) views.push_back(view);
    return views;
}

} // namespace Tamsel::Brovan::Zones
