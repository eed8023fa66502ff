/*
 * Signs the player in through two chained callbacks, the second request being made only from
 * inside the failed answer to the first. Both paths end in the inherited Conclude, which receives
 * the caller's callbacks.
 */
#include "Core/Game/Base/Modules/src/tamsel/authentication/AndroidAuthenticationSystem.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/SignIn/IGameSignInService.h"

namespace tamsel::authentication {

using Platform::SignIn::SignInResult;

AndroidAuthenticationSystem::AndroidAuthenticationSystem(Platform::SignIn::IGameSignInService& service,
                                                         Platform::Engine::Preferences& preferences,
                                                         Tamsel::Analytics::IAnalyticsProvider& analytics)
    : PlatformAuthenticationSystem(service, preferences, analytics, "Google Play Game Services") {}

// Delegates to the constructor above, so the container must be able to resolve all three services
// when this object is built.
AndroidAuthenticationSystem::AndroidAuthenticationSystem(Platform::DI::DiContainer& container)
    : AndroidAuthenticationSystem(container.Resolve<Platform::SignIn::IGameSignInService>(),
                                  container.Resolve<Platform::Engine::Preferences>(),
                                  container.Resolve<Tamsel::Analytics::IAnalyticsProvider>()) {}

void AndroidAuthenticationSystem::Authenticate(SucceedCallback onSucceed, ErrorCallback onError) {
    // The service may answer after this object is gone. The callbacks hold only this weak guard
    // and test it before they touch a member; once it has expired, neither onSucceed nor onError
    // is called.
    std::weak_ptr<const int> guard = Guard();
    service.SignInSilently([this, guard, onSucceed, onError](const SignInResult& silent) {
        if (guard.expired()) return;
        if (silent.succeeded()) {
            Conclude(silent, true, onSucceed, onError);
            return;
        }
        service.SignInInteractively([this, guard, onSucceed, onError](const SignInResult& interactive) {
            // Success or failure, this second answer is final, and no third attempt follows. The
            // guard is tested again because the object may have gone while the player was being
            // asked.
            if (!guard.expired()) Conclude(interactive, true, onSucceed, onError);
        });
    });
}

// The service is not called, and HasTriedAuthentication keeps its value.
void AndroidAuthenticationSystem::SignOff() { preferences.SetInt(AuthenticationPreferences::HasBeenAuthenticated, 0); }

} // namespace tamsel::authentication
