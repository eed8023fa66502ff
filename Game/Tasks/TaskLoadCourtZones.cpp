/*
 * Turns the court's zone views into zones in one synchronous loop and completes after the last
 * view. Inject() keeps the container itself as well as the zones system, because the views are
 * injected one by one when the step starts.
 */
#include "Game/Tasks/TaskLoadCourtZones.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::Tasks {

using Platform::Engine::Log;

void TaskLoadCourtZones::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _container = &container;
    _zonesSystem = &container.Resolve<Tamsel::Zones::IZonesSystem>();
}

void TaskLoadCourtZones::DoStart() {
    Log::Info("#Court# starting with court zone loading");
    const std::vector<Brovan::Zones::BrovanZoneView*> views = CourtZoneViews();
    for (Brovan::Zones::BrovanZoneView* view : views) {
        _container->Inject(static_cast<Platform::DI::IInjectable&>(*view));
        view->Initialize();
        Tamsel::Zones::ZoneController* zone = _zonesSystem->Create(view->id, view->templateId);
        if (!zone) {
            Log::Error("Failed to create controller for zone view " + view->id, this);
            continue;
        }
        // Set before BindView() and RefreshZoneLogic(), so both work with the final level. A view
        // with 3 puts the model at 3, while 0 or less keeps the level the zone was created with.
        if (view->initialLevel > 0) zone->Model().level = view->initialLevel;
        zone->BindView(*view);
        zone->RefreshZoneLogic();
    }
    Log::Info("#Court# finished with court zone loading. zones loaded: " + std::to_string(views.size()));
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
