#include "Platform/UI/LayoutGroup.h"

#include "Platform/Engine/SceneObject.h"

namespace Platform::UI {

std::vector<Engine::SceneObject*> LayoutGroup::LaidOutChildren() const {
    std::vector<Engine::SceneObject*> placed;
    for (const auto& child : gameObject().children())
        if (child->activeSelf()) placed.push_back(child.get());
    return placed;
}

} // namespace Platform::UI
