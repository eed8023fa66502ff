#pragma once

#include "Platform/Engine/RaycastResult.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace Platform::Engine {

// One pointer as the UI's input module tracks it from press to release, in screen pixels, handed to each
// handler it notifies. A handler marks it used (Use) to say that it acted on it.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    // Where the pointer went down.
    glm::vec2 pressPosition{0.0f};

    // The objects the pointer is over and those it pressed, as the input module set them.
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<SceneObject>> hovered;

    // Whether a release now would still be a click, whether a drag has begun and whether it waits for the
    // event system's threshold first.
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // Presses in a row on one object (a double tap is 2), and the time of the last one.
    int clickCount = 0;
    double clickTime = 0.0;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    // A new notification starts unused.
    void Reset() { used_ = false; }

    bool IsPointerMoving() const { return glm::dot(delta, delta) > 0.0f; }

private:
    bool used_ = false;
};

} // namespace Platform::Engine
