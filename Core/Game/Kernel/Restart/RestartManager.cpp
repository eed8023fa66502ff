/*
 * Decides when the game has to start over and then starts the configured restart steps. Error
 * events from the global bus go through RestartAfterError, which spaces out repeated restarts and
 * finally gives up. A return from the background restarts the game if the stay was too long.
 * Update carries out delayed restarts and watches for an idle player, for whom it starts separate
 * inactivity steps. Error delays and idle time are measured in game time, background stays in
 * server time.
 */
#include "Core/Game/Kernel/Restart/RestartManager.h"

#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Events/OnCallAnotherDeviceError.h"
#include "Core/Game/Server/Events/SyncErrorEvent.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Tamsel::Core {

using Platform::Engine::Log;

RestartManager::~RestartManager() {
    // Destroyed without having woken (its object never active): OnDestroy did not run.
    Unsubscribe();
}

void RestartManager::Inject(Platform::DI::DiContainer& container) {
    _messageBus = &container.Resolve<Kernel::IMessageBusGlobalSubscriber>();
    // The optional services switch features off when absent: without server time, background stays
    // are not measured, and without settings or user there is no inactivity check.
    _kernelSettings = container.TryResolve<KernelSettings>();
    _serverTime = container.TryResolve<ServerTimeController>();
    _user = container.TryResolve<User::UserModel>();
}

void RestartManager::OnInjected() {
    // Repeated injection must not subscribe the handlers twice.
    if (subscribed || !_messageBus) return;
    subscribed = true;
    _messageBus->SubscribeToGlobalBus(this, &RestartManager::OnSyncError);
    _messageBus->SubscribeToGlobalBus(this, &RestartManager::OnAnotherDeviceError);
}

void RestartManager::Unsubscribe() {
    // OnDestroy and the destructor can both get here; the flag makes the second call do nothing.
    // The bus must outlive a manager that is still subscribed.
    if (!subscribed) return;
    subscribed = false;
    _messageBus->UnSubscribeFromGlobalBus(this, &RestartManager::OnSyncError);
    _messageBus->UnSubscribeFromGlobalBus(this, &RestartManager::OnAnotherDeviceError);
}

void RestartManager::OnDestroy() { Unsubscribe(); }

void RestartManager::OnEnable() {
    // The listener captures this, so OnDisable has to remove it. Pauses are not seen while the
    // component is disabled.
    pauseListener = Platform::Engine::ApplicationEvents::Of(world()).AddPauseListener(
        [this](bool paused) { OnApplicationPause(paused); });
}

void RestartManager::OnDisable() {
    Platform::Engine::ApplicationEvents::Of(world()).RemoveListener(pauseListener);
    pauseListener = 0;
}

double RestartManager::GameTime() const { return world().time().time(); }

// Holding the check off wins over later requests to enable it. Lifting the hold does not turn the
// check on again; that takes SetInactivityCheckDisabled(false).
void RestartManager::KeepInactivityCheckOff(bool keepOff) {
    keepInactivityCheckOff = keepOff;
    if (keepOff) _isInactivityCheckDisabled = true;
}

void RestartManager::SetInactivityCheckDisabled(bool disabled) {
    if (!disabled && keepInactivityCheckOff) return;
    _isInactivityCheckDisabled = disabled;
    // The idle clock starts afresh, or the time spent with the check off would count as idle.
    if (!disabled) _lastTouchTime = GameTime();
}

void RestartManager::Restart() {
    isMinimizedCheckDisabled = false;
    // Idle checking stays off from here until it is explicitly enabled again.
    SetInactivityCheckDisabled(true);
    if (TaskManager* manager = restartTasks.Get())
        manager->StartTasks();
    else
        Log::Warning("#Restart# A restart was asked for, and there are no restart steps");
}

void RestartManager::OnSyncError(const SyncErrorEvent&) {
    Log::Error("Sync Error event received");
    RestartAfterError("sync errors");
}

void RestartManager::OnAnotherDeviceError(const OnCallAnotherDeviceError&) {
    // The session now belongs to another device: the game cannot go on with it.
    Log::Error("Another device session error event received");
    RestartAfterError("the session taken by another device");
}

void RestartManager::RestartAfterError(const std::string& reason) {
    // Errors that arrive while a delayed restart is waiting are covered by it and do not lengthen
    // the run.
    if (gaveUp || RestartPending()) return;
    const double now = GameTime();
    // The run ends only after more than QuietSeconds without an error restart, and this is noticed
    // when the next error arrives.
    if (restartsInARow > 0 && now - lastErrorRestart > QuietSeconds) restartsInARow = 0;
    if (restartsInARow >= MaxRestartsInARow) {
        gaveUp = true;
        gaveUpReason =
            "the game restarted " + std::to_string(restartsInARow) + " times in a row for " + reason + " and gives up";
        Log::Error("#Restart# " + gaveUpReason);
        return;
    }
    // The first of a run at once, then 1 s, 2 s, 4 s ...
    const double delay =
        restartsInARow == 0 ? 0.0 : std::min(std::ldexp(BackoffSeconds, restartsInARow - 1), MaxBackoffSeconds);
    // Raised only after the delay is worked out: with three restarts behind it, the delay is
    // BackoffSeconds times 2^2 = 4, unless the cap is lower.
    ++restartsInARow;
    lastErrorRestart = now;
    if (delay <= 0.0) {
        Restart();
        return;
    }
    Log::Warning("#Restart# restart " + std::to_string(restartsInARow) + " in a row for " + reason + ", in " +
                 std::to_string(static_cast<int>(delay)) + " s");
    // Update carries the restart out on the first frame at or after this time.
    restartDueAt = now + delay;
}

void RestartManager::Update() {
    // Handled ahead of the inactivity conditions, so a delayed restart also happens without a user
    // or settings.
    if (RestartPending() && GameTime() >= restartDueAt) {
        restartDueAt = -1.0;
        // The quiet period counts from the restart itself: an error at 10 s with a 4 s delay moves
        // this to about 14 s.
        lastErrorRestart = GameTime();
        Restart();
    }
    if (!_user || !_kernelSettings || _isInactivityCheckDisabled) return;
    const Platform::Engine::Input& input = Platform::Engine::Input::Of(world());
    const double now = GameTime();
    if (input.GetPointerDown() || input.GetPointerUp()) {
        _lastTouchTime = now;
        return;
    }
    // A held pointer blocks the check without moving the idle clock; its release then resets the
    // clock.
    if (input.GetPointer() || _user->isTutorialRunning) return;
    if (now - _lastTouchTime < _kernelSettings->maxInactivityDuration) return;
    // Turned off first, so that the steps start once and not again on every following frame.
    SetInactivityCheckDisabled(true);
    if (TaskManager* manager = inactivityTasks.Get())
        manager->StartTasks();
    else
        Log::Warning("#Restart# The player is idle, and there are no inactivity steps");
}

void RestartManager::OnApplicationPause(bool paused) {
    if (!_serverTime) return;
    const Platform::DateTime now = _serverTime->GetServerTime();
    if (paused) {
        _pauseTime = now;
        return;
    }
    // A default _pauseTime means no pause has been recorded, so there is no stay to measure.
    if (_kernelSettings && !isMinimizedCheckDisabled && _pauseTime != Platform::DateTime{}) {
        const double away = std::chrono::duration<double>(now - _pauseTime).count();
        // The limit itself counts: with 60 s configured, exactly 60 s away restarts the game and
        // 59 s does not.
        if (away >= _kernelSettings->maxMinimizedDuration) {
            Restart();
            return;
        }
    }
    // Time spent in the background is not idle time.
    _lastTouchTime = GameTime();
}

} // namespace Tamsel::Core
