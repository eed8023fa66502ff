/*
 * Looks up the attribution provider on injection and, on start, sets it up only while it reports
 * itself uninitialised, so a repeated run does not set it up twice. A missing provider is logged,
 * and the step still completes.
 */
#include "BaseGame/Tasks/TaskInitializeAttribution.h"

#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Game::Tasks {

void TaskInitializeAttribution::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _attribution = container.TryResolve<Analytics::AttributionAnalyticsProvider>();
}

void TaskInitializeAttribution::DoStart() {
    if (!_attribution)
        Platform::Engine::Log::Error("#Tasks# " + ToString() + " has no attribution provider to initialise");
    else if (!_attribution->IsInitialized())
        _attribution->SetupAndroid();
    Complete();
}

} // namespace Tamsel::Game::Tasks
