/*
 * Ties the component type to the text "RotateTargetByTouch", so changing that string changes the
 * name it is registered under.
 */
#include "Core/Game/Utils/UtilsComponents.h"

#include "Core/Game/Utils/RotateTargetByTouch.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core::Game::Utils {

void RegisterUtilsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<RotateTargetByTouch>("RotateTargetByTouch");
}

} // namespace Tamsel::Core::Game::Utils
