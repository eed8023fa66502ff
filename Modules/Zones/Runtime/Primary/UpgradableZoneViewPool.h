/*
 * Narrows the shared marker pool to upgrade indicators, taking spawning and despawning from the
 * base and adding the container's name and the starting size.
 */
#pragma once

#include "Modules/Zones/Runtime/Primary/KeptPoolContainer.h"
#include "Modules/Zones/Runtime/Primary/UpgradableZoneView.h"
#include "Modules/Zones/Runtime/Primary/ZoneMarkerPool.h"

namespace Tamsel::Brovan::Zones {

// The upgrade indicators, kept across scene loads.
class UpgradableZoneViewPool final
    : public ZoneMarkerPool<UpgradableZoneView, IUpgradableZoneView, IUpgradableZoneViewPool> {
public:
    static constexpr const char* CONTAINER_NAME = "UpgradableZoneViews";
    static constexpr int INITIAL_SIZE = 2;

    // The container argument only supplies its world; the copies go under what KeptPoolContainer
    // gives for CONTAINER_NAME.
    UpgradableZoneViewPool(UpgradableZoneView& viewTemplate, Platform::Engine::SceneObject& container,
                           Platform::DI::DiContainer* injector)
        : ZoneMarkerPool(viewTemplate, KeptPoolContainer(container.world(), CONTAINER_NAME), INITIAL_SIZE, injector) {}
};

} // namespace Tamsel::Brovan::Zones
