#include "Core/Game/Utils/RotateTargetByTouch.h"

#include <glm/gtc/quaternion.hpp>

namespace Tamsel::Core::Game::Utils {

void RotateTargetByTouch::OnDrag(Platform::Engine::PointerEventData& eventData) {
    Platform::Engine::SceneObject* turned = target.Get();
    if (!turned) return;
    Platform::Engine::Transform& t = turned->transform();
    // A turn in the target's own space: about its local up axis.
    t.localRotation = t.localRotation * glm::angleAxis(glm::radians(-eventData.delta.x), glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace Tamsel::Core::Game::Utils
