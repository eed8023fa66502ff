/*
 * Keeps the choice of sign-in class in one place: users ask the container for
 * IAuthenticationSystem and share the instance it gives.
 */
#include "Core/Game/Base/Modules/src/tamsel/authentication/DIAuthenticationSystemInstaller.h"

#include "Core/Game/Base/Modules/src/tamsel/authentication/AndroidAuthenticationSystem.h"

namespace tamsel::authentication {

void DIAuthenticationSystemInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IAuthenticationSystem>().To<AndroidAuthenticationSystem>().AsSingle();
}

} // namespace tamsel::authentication
