#pragma once

#include "Core/Game/Notifications/IPushMessagingController.h"
#include "Core/Game/Notifications/PushTokenRegistration.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"

#include <functional>
#include <memory>

namespace Platform::Notifications {
class IPushMessagingService;
class IPushVendorAnalytics;
} // namespace Platform::Notifications
namespace Tamsel::Core {
class EventRequestToken;
class LoginOkEvent;
} // namespace Tamsel::Core
namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Notifications {

// Starts the push service at boot and registers the device's push token with the game server. Initialize keeps
// its object across scene changes and runs the service's dependency check; the answer, on whichever thread it
// comes, is handed to the main thread, which calls `next` first, whatever the answer, and then, when the
// service is available, starts the push vendor's analytics (collection on, sign-up method "Google", the device's
// unique id as user id, the login event). Login success and token requests on the global bus install the token
// and message handlers (PushTokenRegistration), once; Dispose stops listening to the bus, and the handlers go
// when the component is destroyed.
class PushMessagingController : public Platform::Engine::Component,
                                public Platform::DI::IInjectable,
                                public Core::IPushMessagingController {
public:
    static constexpr const char* SignUpMethod = "Google";

    void Inject(Platform::DI::DiContainer& container) override;

    void Initialize(std::function<void()> next);
    void Dispose() override;

    Platform::Notifications::IPushMessagingService* service() const { return _service; }
    const PushTokenRegistration* registration() const { return _registration.get(); }

protected:
    void OnDestroy() override;

private:
    void OnDependenciesChecked(bool available, const std::string& status);
    void OnLoginOk(const Core::LoginOkEvent&);
    void OnTokenRequested(const Core::EventRequestToken&);

    Platform::Notifications::IPushMessagingService* _service = nullptr;
    Platform::Notifications::IPushVendorAnalytics* _vendorAnalytics = nullptr;
    Kernel::IMessageBusGlobalSubscriber* _messageBus = nullptr;
    std::unique_ptr<PushTokenRegistration> _registration;
    bool _listening = false;
};

} // namespace Tamsel::Notifications
