#pragma once

namespace Tamsel::Core {

// The push service: its dependency check, and the push token sent on login and on request.
class IPushMessagingController {
public:
    virtual ~IPushMessagingController() = default;
    // Stops listening for the login-success and token-request events.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Core
