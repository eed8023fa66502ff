#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/IDragHandler.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Core::Game::Utils {

// A UI component that turns a target object while the player drags over it: about the target's own up
// axis, by minus the horizontal movement of each drag event, one degree per screen pixel.
class RotateTargetByTouch final : public Platform::Engine::ClonableComponent<RotateTargetByTouch>,
                                  public Platform::Engine::IDragHandler {
public:
    // The object to turn, authored with the scene; nothing turns while it is empty or gone.
    Platform::Engine::Ref<Platform::Engine::SceneObject> target;

    static void DescribeFields(Platform::Fields::Fields<RotateTargetByTouch>& f) {
        f("target", &RotateTargetByTouch::target);
    }

    void OnDrag(Platform::Engine::PointerEventData& eventData) override;
};

} // namespace Tamsel::Core::Game::Utils
