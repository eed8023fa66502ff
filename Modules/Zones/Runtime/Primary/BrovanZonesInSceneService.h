#pragma once

#include "packages/zones/Runtime/Secondary/IZonesInSceneService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Zones {

// Every active game zone view of the loaded scenes, in the engine's order.
class BrovanZonesInSceneService : public Tamsel::Zones::IZonesInSceneService {
public:
    explicit BrovanZonesInSceneService(const Platform::Engine::World& world) : world(world) {}
    explicit BrovanZonesInSceneService(Platform::DI::DiContainer& container);

    std::vector<Tamsel::Zones::IZoneView*> FindZoneViewsInScene() const override;

private:
    const Platform::Engine::World& world;
};

} // namespace Tamsel::Brovan::Zones
