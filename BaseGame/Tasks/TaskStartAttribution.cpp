/*
 * Reaches the attribution provider through the analytics controller and starts it, then completes
 * at once. Without a controller it logs an error and completes all the same, so the steps after it
 * are not held up.
 */
#include "BaseGame/Tasks/TaskStartAttribution.h"

#include "BaseGame/Analytics/AnalyticsController.h"
#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Game::Tasks {

void TaskStartAttribution::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _analytics = container.TryResolve<Analytics::AnalyticsController>();
}

void TaskStartAttribution::DoStart() {
    if (_analytics)
        _analytics->AttributionProvider().StartAnalytics();
    else
        Platform::Engine::Log::Error("#Tasks# " + ToString() + " has no analytics: attribution is not started");
    Complete();
}

} // namespace Tamsel::Game::Tasks
