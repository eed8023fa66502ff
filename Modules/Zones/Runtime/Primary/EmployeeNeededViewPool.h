/*
 * Sets up the pool of employee-needed markers under a root that survives scene loads, so that the
 * next pool finds the same root by name.
 */
#pragma once

#include "Modules/Zones/Runtime/Primary/EmployeeNeededView.h"
#include "Modules/Zones/Runtime/Primary/KeptPoolContainer.h"
#include "Modules/Zones/Runtime/Primary/ZoneMarkerPool.h"

namespace Tamsel::Brovan::Zones {

// The employee-needed markers, kept across scene loads.
class EmployeeNeededViewPool final
    : public ZoneMarkerPool<EmployeeNeededView, IEmployeeNeededView, IEmployeeNeededViewPool> {
public:
    // Another pool using this name would share the root and its copies.
    static constexpr const char* CONTAINER_NAME = "EmployeeNeededViews";
    static constexpr int INITIAL_SIZE = 2;

    // The container passed in only supplies its world; the copies go under the kept root instead.
    EmployeeNeededViewPool(EmployeeNeededView& viewTemplate, Platform::Engine::SceneObject& container,
                           Platform::DI::DiContainer* injector)
        : ZoneMarkerPool(viewTemplate, KeptPoolContainer(container.world(), CONTAINER_NAME), INITIAL_SIZE, injector) {}
};

} // namespace Tamsel::Brovan::Zones
