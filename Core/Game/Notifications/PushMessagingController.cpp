/*
 * Connects the push service, the message bus and the token registration for the lifetime of one
 * component. Inject has to come first, since it creates the registration that the bus handlers
 * use; Initialize then subscribes and starts the dependency check, and OnDestroy takes the
 * subscriptions and handlers down again. The service, the bus and the vendor analytics may each be
 * null, which leaves out the part that needs them.
 */
#include "Core/Game/Notifications/PushMessagingController.h"

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Events/EventRequestToken.h"
#include "Core/Game/Server/Events/LoginOkEvent.h"
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Engine/World.h"
#include "Platform/Notifications/IPushMessagingService.h"
#include "Platform/Notifications/IPushVendorAnalytics.h"

#include <string>

namespace Tamsel::Notifications {

using Platform::Engine::Log;
using Platform::Notifications::PushDependencyStatus;

void PushMessagingController::Inject(Platform::DI::DiContainer& container) {
    _service = container.TryResolve<Platform::Notifications::IPushMessagingService>();
    _vendorAnalytics = container.TryResolve<Platform::Notifications::IPushVendorAnalytics>();
    _messageBus = container.TryResolve<Kernel::IMessageBusGlobalSubscriber>();
    // Injecting again replaces the registration, and the old one's destructor removes its
    // handlers.
    _registration = std::make_unique<PushTokenRegistration>(
        PushTokenRegistration::Collaborators{_service, container.TryResolve<Platform::Engine::Preferences>(),
                                             container.TryResolve<Core::GameSettings>(),
                                             container.TryResolve<Core::CallFactory>()},
        "PushMessagingController");
}

void PushMessagingController::Initialize(std::function<void()> next) {
    world().DontDestroyOnLoad(gameObject());
    // The flag keeps a repeated Initialize from subscribing twice.
    if (_messageBus && !_listening) {
        _messageBus->SubscribeToGlobalBus<Core::LoginOkEvent>(this, &PushMessagingController::OnLoginOk);
        _messageBus->SubscribeToGlobalBus<Core::EventRequestToken>(this, &PushMessagingController::OnTokenRequested);
        _listening = true;
    }
    if (!_service) {
        Log::Warning("#Push# No push service: push messaging stays off");
        // Without a service there is no answer to wait for, so `next` runs before Initialize
        // returns.
        if (next) next();
        return;
    }
    // The callback captures `this` raw; this handle tells it whether the component still exists
    // when the answer comes.
    std::weak_ptr<const void> living = aliveHandle();
    _service->CheckAndFixDependencies([this, living, next = std::move(next)](PushDependencyStatus status) {
        // The answer may come on a thread of the service's: all of it is done on the main thread.
        Platform::Async::MainThreadDispatcher::Run([this, living, next, status] {
            // `next` runs even if the component has gone, so that the boot goes on. The handle is
            // tested after it because `next` may itself destroy the component.
            if (next) next();
            if (!living.expired())
                OnDependenciesChecked(status == PushDependencyStatus::Available,
                                      std::string(Platform::Notifications::ToString(status)));
        });
    });
}

// The result decides about the analytics only: the bus subscriptions stay, so a login still hooks
// the token handlers after a failed check.
void PushMessagingController::OnDependenciesChecked(bool available, const std::string& status) {
    if (!available) {
        Log::Warning("#Push# Could not resolve all push dependencies: " + status);
        return;
    }
    Log::Info("#Push# The push service is available");
    if (!_vendorAnalytics) return;
    _vendorAnalytics->SetAnalyticsCollectionEnabled(true);
    _vendorAnalytics->SetUserProperty(Platform::Notifications::IPushVendorAnalytics::SignUpMethodProperty,
                                      SignUpMethod);
    _vendorAnalytics->SetUserId(Platform::Engine::SystemInfo::deviceUniqueIdentifier());
    _vendorAnalytics->LogEvent(Platform::Notifications::IPushVendorAnalytics::LoginEvent);
}

// Hook returns at once when the handlers are in place, so repeated events add nothing.
void PushMessagingController::OnLoginOk(const Core::LoginOkEvent&) { _registration->Hook(); }

void PushMessagingController::OnTokenRequested(const Core::EventRequestToken&) { _registration->Hook(); }

void PushMessagingController::Dispose() {
    // A second call ends here, which lets OnDestroy follow an explicit Dispose.
    if (!_listening || !_messageBus) return;
    _messageBus->UnSubscribeFromGlobalBus<Core::LoginOkEvent>(this, &PushMessagingController::OnLoginOk);
    _messageBus->UnSubscribeFromGlobalBus<Core::EventRequestToken>(this, &PushMessagingController::OnTokenRequested);
    _listening = false;
}

void PushMessagingController::OnDestroy() {
    // The bus goes first, so that no login event can hook the handlers again after Unhook. The
    // registration is null if the component was never injected.
    Dispose();
    if (_registration) _registration->Unhook();
}

} // namespace Tamsel::Notifications
