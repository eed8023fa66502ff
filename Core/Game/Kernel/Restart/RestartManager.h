#pragma once

#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/Common/DateTime.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Core {

class KernelSettings;
class OnCallAnotherDeviceError;
class ServerTimeController;
class SyncErrorEvent;

// Decides when the running game must start over and when the player has been idle too long. It starts the
// restart steps on a sync error, on a session taken over by another device, and on a return from the
// background after at least maxMinimizedDuration seconds of server time; it starts the inactivity steps once
// nobody has touched the screen for maxInactivityDuration seconds of game time, while the inactivity watch is
// on (it starts off; TaskEnableInactivityCheck turns it on; it turns itself off when it fires and on a
// restart). The watch does not count down while the primary pointer is held or the profile's tutorial flag
// is set; time in the background is not idle time. Only events published through the bus controller reach
// it. A missing profile, settings or server clock silences the watch that needs it.
class RestartManager : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<TaskManager> restartTasks;
    Platform::Engine::Ref<TaskManager> inactivityTasks;
    // When set, a return from the background never restarts (the store's purchase screens set it).
    bool isMinimizedCheckDisabled = false;

    static void DescribeFields(Platform::Fields::Fields<RestartManager>& f) {
        f("restartTasks", &RestartManager::restartTasks);
        f("inactivityTasks", &RestartManager::inactivityTasks);
    }

    ~RestartManager() override;

    void Inject(Platform::DI::DiContainer& container) override;
    // Subscribes to the sync error and another-device events on the global bus.
    void OnInjected() override;

    // Background watch on, inactivity watch off, the restart steps started (again, when they run).
    void Restart();
    virtual void OnSyncError(const SyncErrorEvent& busEvent);
    void OnAnotherDeviceError(const OnCallAnotherDeviceError& busEvent);

    bool isInactivityCheckDisabled() const { return _isInactivityCheckDisabled; }
    // Turning the watch on (false) counts the idle time from now.
    void SetInactivityCheckDisabled(bool disabled);
    // For a front end that plays unattended, where nobody touches the screen: while set, the watch stays off
    // whatever the steps ask.
    void KeepInactivityCheckOff(bool keepOff);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The inactivity watch.
    void Update() override;
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);
    double GameTime() const;
    void Unsubscribe();

    ::Tamsel::Kernel::IMessageBusGlobalSubscriber* _messageBus = nullptr;
    const KernelSettings* _kernelSettings = nullptr;
    const ServerTimeController* _serverTime = nullptr;
    const User::UserModel* _user = nullptr;
    bool _isInactivityCheckDisabled = true;
    bool keepInactivityCheckOff = false;
    // Server time at which the application last went to the background; the zero date before that.
    Platform::DateTime _pauseTime{};
    // Game time of the last touch, or of the last re-arming.
    double _lastTouchTime = 0.0;
    bool subscribed = false;
    int pauseListener = 0;
};

} // namespace Tamsel::Core
