#pragma once

#include "Platform/Engine/SceneObject.h"

#include <glm/vec2.hpp>

namespace Platform::Engine {

// One object that a ray from the screen hit (a UI element under a pointer), with what puts it above or
// below the other hits: its sorting layer and order, then its place in the drawing order.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    // The sorting layer's value (SortingLayer), the sorting order, and the index in the drawing order of all
    // hits of equal layer and order (higher is drawn later, on top).
    int sortingLayer = 0;
    int sortingOrder = 0;
    long long depth = 0;
    glm::vec2 screenPosition{0.0f};

    bool isValid() const { return static_cast<bool>(gameObject); }
};

} // namespace Platform::Engine
