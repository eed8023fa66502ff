#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::SplashScreen {

// Registers SplashAnimation, SplashAnimationsController, TaskSplashAnimation and the engine's Animation.
void RegisterSplashAnimationComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::SplashScreen
