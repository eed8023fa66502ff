/*
 * Asks the sign-in service for one interactive sign-in and passes its answer to the base class's
 * Conclude, which records the outcome and calls the caller back.
 */
#include "Core/Game/Base/Modules/src/tamsel/authentication/IOsAuthenticationSystem.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/SignIn/IGameSignInService.h"

namespace tamsel::authentication {

using Platform::SignIn::SignInResult;

IOsAuthenticationSystem::IOsAuthenticationSystem(Platform::SignIn::IGameSignInService& service,
                                                 Platform::Engine::Preferences& preferences,
                                                 Tamsel::Analytics::IAnalyticsProvider& analytics)
    : PlatformAuthenticationSystem(service, preferences, analytics, "Game Center") {}

// The base keeps plain references to the three objects, so they must outlive this system,
// whichever constructor is used.
IOsAuthenticationSystem::IOsAuthenticationSystem(Platform::DI::DiContainer& container)
    : IOsAuthenticationSystem(container.Resolve<Platform::SignIn::IGameSignInService>(),
                              container.Resolve<Platform::Engine::Preferences>(),
                              container.Resolve<Tamsel::Analytics::IAnalyticsProvider>()) {}

void IOsAuthenticationSystem::Authenticate(SucceedCallback onSucceed, ErrorCallback onError) {
    // The answer may come after this system is destroyed. The lambda holds a weak pointer, which
    // does not prolong anything's life, and tests it before `this` is touched.
    std::weak_ptr<const int> guard = Guard();
    service.SignInInteractively([this, guard, onSucceed, onError](const SignInResult& result) {
        // With false for recordFailure, a failed attempt sends its event and calls onError but
        // writes nothing to the preferences.
        if (!guard.expired()) Conclude(result, false, onSucceed, onError);
    });
}

} // namespace tamsel::authentication
