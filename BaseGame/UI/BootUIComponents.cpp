/*
 * Gives the scene data's component registry a name for each boot screen class, after the UI
 * framework has added its own components, so that one call covers both sets.
 */
#include "BaseGame/UI/BootUIComponents.h"

#include "BaseGame/UI/ConsentErrorPopup.h"
#include "BaseGame/UI/DefaultLoadingScreen.h"
#include "BaseGame/UI/SplashScreen.h"
#include "BaseGame/UI/SplashScreenInstaller.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Game::UI {

void RegisterBootUIComponents(Platform::SceneData::ComponentRegistry& registry) {
    Core::UI::RegisterUIFrameworkComponents(registry);
    // The name is a separate string, so renaming the class does not change it.
    registry.Register<SplashScreen>("SplashScreen");
    registry.Register<DefaultLoadingScreen>("DefaultLoadingScreen");
    registry.Register<ConsentErrorPopup>("ConsentErrorPopup");
    registry.Register<SplashScreenInstaller>("SplashScreenInstaller");
}

} // namespace Tamsel::Game::UI
