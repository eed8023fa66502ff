#pragma once

#include "Platform/DI/Lifecycle.h"

namespace Tamsel::Core {

class CallStartedEvent;
class CallSuccessEvent;
class CallClientErrorEvent;
class CallServerErrorEvent;

// Hears the call engine's bus events (from Initialize to Dispose).
class IWebCallEngineEventsHandler : public Platform::DI::IInitializable, public Platform::IDisposable {
public:
    virtual void OnCallStarted(const CallStartedEvent& e) = 0;
    virtual void OnCallSuccess(const CallSuccessEvent& e) = 0;
    virtual void OnCallClientError(const CallClientErrorEvent& e) = 0;
    virtual void OnCallServerError(const CallServerErrorEvent& e) = 0;
};

} // namespace Tamsel::Core
