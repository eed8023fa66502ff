#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Game::UI {

// Registers the boot screens (SplashScreen, DefaultLoadingScreen, ConsentErrorPopup, SplashScreenInstaller)
// and the UI framework's components they are made with.
void RegisterBootUIComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Game::UI
