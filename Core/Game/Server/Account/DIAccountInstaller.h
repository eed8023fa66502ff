#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The account's part of the server connection, installed after DICoreServerInstaller (whose call factory and
// country lookup it uses): ICallUserController to CallUserController, one instance, then the creators of the
// account calls (registration, token, login, nick, link). The sign-in system comes from
// DIAuthenticationSystemInstaller; the steps TaskAuthenticate and TaskLoginOrRegister are scene components.
class DIAccountInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
