/*
 * Starts the store layer and, once its task has finished, initialises the in-app, sales and
 * in-game systems in that order. A failed store start is logged and the rest still goes on.
 * Without a store layer the task completes at once and those systems are not initialised here.
 */
#include "Core/Game/InApp/TaskInitNativeInApps.h"

#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/InApp/IInGameSystem.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/InApp/ISalesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::InApp {

using Platform::Engine::Log;

void TaskInitNativeInApps::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _nativeInAppSystem = container.TryResolve<INativeInAppSystem>();
    _inAppSystem = container.TryResolve<IInAppSystem>();
    _salesSystem = container.TryResolve<ISalesSystem>();
    _inGameSystem = container.TryResolve<IInGameSystem>();
}

void TaskInitNativeInApps::DoStart() {
    dontRunAgain = false;
    if (!_nativeInAppSystem) {
        Log::Error("#Tasks# " + ToString() + " has no store layer to initialise");
        Complete();
        return;
    }
    const int current = ++run;
    _nativeInAppSystem->Initialize().ContinueWith(
        [this, alive = aliveHandle(), current](const Platform::Async::Task<>& initialized) {
            // If the task is started again while run 1 is waiting, run becomes 2 and the answer
            // carrying 1 is dropped, so only the latest start initialises the systems and
            // completes the task.
            if (alive.expired() || current != run) return;
            if (initialized.IsFaulted())
                Log::Error("#Tasks# The store layer did not start: " + initialized.ErrorMessage());
            if (_inAppSystem) _inAppSystem->Initialize();
            if (_salesSystem) _salesSystem->Initialize();
            if (_inGameSystem) _inGameSystem->Initialize();
            Complete();
        });
}

} // namespace Tamsel::Core::InApp
