/*
 * Builds the zones at scene start: views found in the scene are injected and initialised, then
 * paired with a new zone made from their id and template id.
 */
#include "packages/zones/Runtime/Secondary/ZonesCreationDefaultService.h"

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "packages/zones/Runtime/Secondary/IZonesInSceneService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Zones {

ZonesCreationDefaultService::ZonesCreationDefaultService(Platform::DI::DiContainer& container)
    : container(container), zones(container.Resolve<IZonesSystem>()),
      zonesInScene(container.Resolve<IZonesInSceneService>()) {}

void ZonesCreationDefaultService::Create() {
    for (IZoneView* view : zonesInScene.FindZoneViewsInScene()) {
        // Injection comes before Initialize, which can then use what was injected; a view without
        // IInjectable gives null here and skips it.
        if (auto* injectable = dynamic_cast<Platform::DI::IInjectable*>(view)) container.Inject(*injectable);
        view->Initialize();
        ZoneController* zone = zones.Create(view->Id(), view->TemplateId());
        if (!zone) {
            Platform::Engine::Log::Error("Failed to create controller for zone view " + view->Id());
            continue;
        }
        // Set before the bind, so a view is bound to a zone already at its starting level.
        if (view->InitialLevel() > 0) zone->Model().level = view->InitialLevel();
        zone->BindView(*view);
    }
}

} // namespace Tamsel::Zones
