/*
 * Makes a zone's build sub-controller from services looked up in the container at each call. The
 * settings and the pool are kept by reference and must outlive it, while the listener is optional
 * and may be passed as null.
 */
#include "packages/zones/Runtime/Primary/ZoneBuildSubControllerFactory.h"

#include "packages/zones/Runtime/Secondary/IZoneBuildJobViewsPool.h"
#include "packages/zones/Runtime/Secondary/IZoneSettings.h"
#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Zones {

std::unique_ptr<ZoneBuildSubController> ZoneBuildSubControllerFactory::Create(ZoneController& zone) {
    return std::make_unique<ZoneBuildSubController>(zone, container.Resolve<IZoneSettings>(),
                                                    container.Resolve<IZoneBuildJobViewsPool>(),
                                                    container.TryResolve<IZonesEventsListenerProxy>());
}

} // namespace Tamsel::Zones
