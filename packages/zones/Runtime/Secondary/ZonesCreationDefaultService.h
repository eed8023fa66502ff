#pragma once

#include "packages/zones/Runtime/Secondary/IZonesCreationService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

class IZonesInSceneService;
class IZonesSystem;

// For every zone view of the scene, in order: injects the view (when it takes injection) and initialises
// it, makes its zone, starts the zone at the view's initial level when above 0 and binds the view. A view
// whose zone cannot be made is logged and skipped.
class ZonesCreationDefaultService : public IZonesCreationService {
public:
    explicit ZonesCreationDefaultService(Platform::DI::DiContainer& container);

    void Create() override;

private:
    Platform::DI::DiContainer& container;
    IZonesSystem& zones;
    const IZonesInSceneService& zonesInScene;
};

} // namespace Tamsel::Zones
