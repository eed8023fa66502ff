/*
 * Answers questions about the signed-in state straight from the sign-in service, keeping no copy
 * of its own, and gives derived systems one common end for an attempt. A derived Authenticate asks
 * the service, checks the guard when the answer comes, and calls Conclude once the outcome is
 * final.
 */
#include "Core/Game/Base/Modules/src/tamsel/authentication/PlatformAuthenticationSystem.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/SignIn/IGameSignInService.h"

namespace tamsel::authentication {

using Platform::SignIn::SignInResult;

PlatformAuthenticationSystem::PlatformAuthenticationSystem(Platform::SignIn::IGameSignInService& service,
                                                           Platform::Engine::Preferences& preferences,
                                                           Tamsel::Analytics::IAnalyticsProvider& analytics,
                                                           std::string serviceCategory)
    : service(service), preferences(preferences), analytics(analytics), serviceCategory(std::move(serviceCategory)) {}

bool PlatformAuthenticationSystem::IsAuthenticated() const { return service.IsSignedIn(); }

// The state is tested first, so a signed-out player gives nullopt and not whatever id the service
// then reports.
std::optional<std::string> PlatformAuthenticationSystem::GetUserId() const {
    if (!service.IsSignedIn()) return std::nullopt;
    return service.UserId();
}

std::string PlatformAuthenticationSystem::GetServerAuthCode() const {
    return service.IsSignedIn() ? service.ServerAuthCode() : std::string();
}

void PlatformAuthenticationSystem::Conclude(const SignInResult& result, bool recordFailure,
                                            const SucceedCallback& onSucceed, const ErrorCallback& onError) {
    const bool succeeded = result.succeeded();
    // Success stores 1 in either mode; a failure stores 0 with recordFailure and otherwise leaves
    // the old value.
    if (succeeded || recordFailure)
        preferences.SetInt(AuthenticationPreferences::HasBeenAuthenticated, succeeded ? 1 : 0);
    analytics.SendEvent(Tamsel::Analytics::DesignEvent(succeeded ? "Success" : "Fail", {},
                                                       {"Social", serviceCategory, "Authentication"}));
    // The callbacks come last, so a caller that reads the flag inside one sees the new value. Each
    // is tested first, because calling an empty std::function throws.
    if (succeeded) {
        // The service's own id is preferred; the id in the result serves only when the service
        // does not report a signed-in player.
        if (onSucceed) onSucceed(GetUserId().value_or(result.userId));
    } else if (onError) {
        onError(Platform::SignIn::ToString(result.status));
    }
}

} // namespace tamsel::authentication
