#pragma once

#include "Core/Game/Base/Modules/src/tamsel/authentication/PlatformAuthenticationSystem.h"

namespace Platform::DI {
class DiContainer;
}

namespace tamsel::authentication {

// The sign-in bound in the game: a silent sign-in to the platform's game service and, when that does not
// succeed, one interactive sign-in. Signing off only forgets that the player was signed in.
class AndroidAuthenticationSystem final : public PlatformAuthenticationSystem {
public:
    AndroidAuthenticationSystem(Platform::SignIn::IGameSignInService& service,
                                Platform::Engine::Preferences& preferences,
                                Tamsel::Analytics::IAnalyticsProvider& analytics);
    explicit AndroidAuthenticationSystem(Platform::DI::DiContainer& container);

    std::string SocialNetworkName() const override { return "GooglePlay"; }
    void Authenticate(SucceedCallback onSucceed, ErrorCallback onError) override;
    void SignOff() override;
};

} // namespace tamsel::authentication
