/*
 * Makes the splash components known to a registry under the type names that scene data uses, so
 * that loading a scene can create them.
 */
#include "Modules/SplashAnimation/Runtime/SplashAnimationComponents.h"

#include "Modules/SplashAnimation/Runtime/SplashAnimation.h"
#include "Modules/SplashAnimation/Runtime/SplashAnimationsController.h"
#include "Modules/SplashAnimation/Runtime/TaskSplashAnimation.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/Tween/TweenComponents.h"

namespace Tamsel::Brovan::SplashScreen {

void RegisterSplashAnimationComponents(Platform::SceneData::ComponentRegistry& registry) {
    // A SplashAnimation refers to an engine Animation that the scene lists as a component of its
    // own, so the tween types have to be registered as well.
    Platform::Tween::RegisterTweenComponents(registry);
    registry.Register<SplashAnimation>("SplashAnimation");
    registry.Register<SplashAnimationsController>("SplashAnimationsController");
    registry.Register<TaskSplashAnimation>("TaskSplashAnimation");
}

} // namespace Tamsel::Brovan::SplashScreen
