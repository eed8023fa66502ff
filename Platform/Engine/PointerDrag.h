#pragma once

#include "Platform/Engine/PointerEventData.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/vec2.hpp>

namespace Platform::Engine {

// One pointer dragging across the UI, driven by tests and front ends: Begin on the object under the pointer,
// then moves, then End. The drag goes to the nearest object up from the pressed one that handles drags
// (IDragHandler), which hears OnBeginDrag, OnDrag for every move with the movement since the last event,
// and OnEndDrag (each when it implements the interface).
class PointerDrag {
public:
    explicit PointerDrag(int pointerId = 0);

    // False, and no drag, when nothing up from `target` handles drags. A drag in progress ends first.
    bool Begin(SceneObject& target, glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void MoveBy(glm::vec2 delta);
    // Moves to `position` when it differs from the last one, then ends the drag.
    void End(glm::vec2 position);
    void End();

    bool isDragging() const { return dragging; }
    // The object receiving the drag; nullptr when none or when it was destroyed.
    SceneObject* dragTarget() const { return target.Get(); }

private:
    PointerEventData data;
    Ref<SceneObject> target;
    bool dragging = false;
};

} // namespace Platform::Engine
