/*
 * Fixes the shared marker pool to money effects.
 */
#pragma once

#include "Modules/Zones/Runtime/Primary/ZoneMarkerPool.h"
#include "Modules/Zones/Runtime/Primary/ZoneMoneyFx.h"

namespace Tamsel::Brovan::Zones {

// The zones' money effects, under the container itself.
class ZoneMoneyFxPool final : public ZoneMarkerPool<ZoneMoneyFx, IZoneMoneyFx, IZoneMoneyFxPool> {
public:
    static constexpr int INITIAL_SIZE = 2;

    // Unlike a pool that asks KeptPoolContainer for a parent, this one hands its container
    // straight to the base, so the effects live in that object.
    ZoneMoneyFxPool(ZoneMoneyFx& effectTemplate, Platform::Engine::SceneObject& container,
                    Platform::DI::DiContainer* injector)
        : ZoneMarkerPool(effectTemplate, container, INITIAL_SIZE, injector) {}
};

} // namespace Tamsel::Brovan::Zones
