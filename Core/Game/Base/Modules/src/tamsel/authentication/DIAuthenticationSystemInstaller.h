#pragma once

#include "Platform/DI/DiContainer.h"

namespace tamsel::authentication {

// Binds IAuthenticationSystem to AndroidAuthenticationSystem, one instance, over the platform's sign-in
// service (Platform::SignIn::IGameSignInService), which the platform layer binds.
class DIAuthenticationSystemInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace tamsel::authentication
