#pragma once

#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class Preferences;
}
namespace Platform::SignIn {
class IGameSignInService;
struct SignInResult;
} // namespace Platform::SignIn
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace tamsel::authentication {

// What the systems over the platform's sign-in service share: the signed-in state and id come from the
// service, and each final outcome is recorded in the preferences and sent to analytics as the design event
// "Success" or "Fail" under the categories "Social", the service's name and "Authentication" before the
// caller hears of it. An answer that arrives after the system has gone is dropped.
class PlatformAuthenticationSystem : public IAuthenticationSystem {
public:
    bool IsAuthenticated() const override;
    std::optional<std::string> GetUserId() const override;
    std::string GetServerAuthCode() const override;

protected:
    PlatformAuthenticationSystem(Platform::SignIn::IGameSignInService& service,
                                 Platform::Engine::Preferences& preferences,
                                 Tamsel::Analytics::IAnalyticsProvider& analytics, std::string serviceCategory);

    // "HasBeenAuthenticated" becomes 1 on success and, when `recordFailure` is set, 0 on failure; the
    // failure's reason is the status's name.
    void Conclude(const Platform::SignIn::SignInResult& result, bool recordFailure, const SucceedCallback& onSucceed,
                  const ErrorCallback& onError);
    // Expires with the system, for the callbacks given to the service.
    std::weak_ptr<const int> Guard() const { return alive; }

    Platform::SignIn::IGameSignInService& service;
    Platform::Engine::Preferences& preferences;

private:
    Tamsel::Analytics::IAnalyticsProvider& analytics;
    std::string serviceCategory;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace tamsel::authentication
