/*
 * Registers the scene's splash screen with the container, or binds nothing when the reference
 * holds no object.
 */
#include "BaseGame/UI/SplashScreenInstaller.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::UI {

void SplashScreenInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (SplashScreen* instance = splashScreen.Get()) container.Bind<SplashScreen>().FromInstance(instance);
}

} // namespace Tamsel::Game::UI
