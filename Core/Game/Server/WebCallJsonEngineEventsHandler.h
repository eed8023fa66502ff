#pragma once

#include "Core/Game/Server/IWebCallEngineEventsHandler.h"

#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Frameworks::Assertion::Systems {
class IAssertionSystem;
}
namespace Tamsel::Json {
class IJsonSystem;
}
namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Core {

class CallBase;
class CallProxyErrorEvent;

// Turns the call engine's bus events into analytics: a design event per start and success, an error event
// and a design event per client error, and for server and proxy errors an assertion (so that the assertion
// system reports them) and a design event. The request and reply texts sent have the values of "session",
// "receipt", "key" and "token" left out and a save "body" shortened.
class WebCallJsonEngineEventsHandler : public IWebCallEngineEventsHandler {
public:
    using Interfaces =
        Platform::DI::InterfaceList<IWebCallEngineEventsHandler, Platform::DI::IInitializable, Platform::IDisposable>;

    WebCallJsonEngineEventsHandler(Kernel::IMessageBusGlobalSubscriber& messageBus,
                                   Analytics::IAnalyticsProvider& analyticsProvider,
                                   const Json::IJsonSystem& jsonSystem,
                                   Frameworks::Assertion::Systems::IAssertionSystem& assertionSystem);
    explicit WebCallJsonEngineEventsHandler(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;

    void OnCallStarted(const CallStartedEvent& e) override;
    void OnCallSuccess(const CallSuccessEvent& e) override;
    void OnCallClientError(const CallClientErrorEvent& e) override;
    void OnCallServerError(const CallServerErrorEvent& e) override;
    void OnCallProxyError(const CallProxyErrorEvent& e);

    // The call's route as analytics names it: "/Spin/Launch" gives "SPIN_LAUNCH", "User/Login" "USER_LOGIN".
    static std::string RouteName(const std::string& command);

private:
    void SendReceived(const std::string& name, const std::string& reply, std::vector<std::string> categories);

    Kernel::IMessageBusGlobalSubscriber& messageBus;
    Analytics::IAnalyticsProvider& analyticsProvider;
    const Json::IJsonSystem& jsonSystem;
    Frameworks::Assertion::Systems::IAssertionSystem& assertionSystem;
    bool subscribed = false;
};

} // namespace Tamsel::Core
