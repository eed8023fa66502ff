#pragma once

#include "Core/Game/Base/Modules/src/tamsel/authentication/PlatformAuthenticationSystem.h"

namespace Platform::DI {
class DiContainer;
}

namespace tamsel::authentication {

// The other phone platform's local-player sign-in: one attempt, which may show the platform's screens. A
// failure leaves "HasBeenAuthenticated" as it was, and signing off does nothing.
class IOsAuthenticationSystem final : public PlatformAuthenticationSystem {
public:
    IOsAuthenticationSystem(Platform::SignIn::IGameSignInService& service, Platform::Engine::Preferences& preferences,
                            Tamsel::Analytics::IAnalyticsProvider& analytics);
    explicit IOsAuthenticationSystem(Platform::DI::DiContainer& container);

    std::string SocialNetworkName() const override { return "GameCenter"; }
    void Authenticate(SucceedCallback onSucceed, ErrorCallback onError) override;
    void SignOff() override {}
};

} // namespace tamsel::authentication
