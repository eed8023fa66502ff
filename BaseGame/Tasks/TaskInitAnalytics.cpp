/*
 * Starts the analytics from the step and links them to the app's pause events through a listener
 * that is kept from injection until the component is destroyed.
 */
#include "BaseGame/Tasks/TaskInitAnalytics.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Game::Tasks {

void TaskInitAnalytics::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _analytics = container.TryResolve<Analytics::IAnalyticsProvider>();
}

void TaskInitAnalytics::OnInjected() {
    // Zero means no listener, so a repeated injection does not add a second one.
    if (pauseListener) return;
    pauseListener =
        Platform::Engine::ApplicationEvents::Of(world()).AddPauseListener([this, alive = aliveHandle()](bool paused) {
            // The handle is tested before _analytics, because the lambda holds a bare pointer to
            // the step.
            if (!paused && !alive.expired() && _analytics) _analytics->Resume();
        });
}

void TaskInitAnalytics::DoStart() {
    dontRunAgain = true;
    if (_analytics)
        _analytics->Initialize();
    else
        Platform::Engine::Log::Error("#Tasks# " + ToString() + " has no analytics to initialise");
    Complete();
}

void TaskInitAnalytics::OnDestroy() {
    if (pauseListener) Platform::Engine::ApplicationEvents::Of(world()).RemoveListener(pauseListener);
    pauseListener = 0;
}

} // namespace Tamsel::Game::Tasks
