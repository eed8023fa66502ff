#pragma once

#include <functional>

namespace Tamsel::Core {

struct GeoIpResult;

// Registration and login with the game server, for the login step.
class ICallUserController {
public:
    using Completed = std::function<void()>;
    // The failed call's result and error code.
    using Failed = std::function<void(int result, int errorCode)>;

    virtual ~ICallUserController() = default;

    // `geoData` gives the country ("ND" without it).
    virtual void Register(Completed actionRegisterCompleted, Failed actionRegisterFailed,
                          const GeoIpResult* geoData) = 0;
    virtual void Login(Completed actionLoginCompleted, Failed actionLoginFailed, const GeoIpResult* geoData) = 0;
};

} // namespace Tamsel::Core
