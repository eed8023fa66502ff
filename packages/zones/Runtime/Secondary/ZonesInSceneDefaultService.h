#pragma once

#include "packages/zones/Runtime/Secondary/IZonesInSceneService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Zones {

// Every active zone view (ZoneView, the game's views among them), over the loaded scenes in their order, each scene's
// objects depth first.
class ZonesInSceneDefaultService : public IZonesInSceneService {
public:
    explicit ZonesInSceneDefaultService(const Platform::Engine::World& world) : world(world) {}
    explicit ZonesInSceneDefaultService(Platform::DI::DiContainer& container);

    std::vector<IZoneView*> FindZoneViewsInScene() const override;

private:
    const Platform::Engine::World& world;
};

} // namespace Tamsel::Zones
