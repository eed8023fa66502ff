/*
 * Makes the Animation component known to a scene component registry under the name "Animation".
 */
#include "Platform/Tween/TweenComponents.h"

#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/Tween/Animation.h"

namespace Platform::Tween {

void RegisterTweenComponents(SceneData::ComponentRegistry& registry) { registry.Register<Animation>("Animation"); }

} // namespace Platform::Tween
