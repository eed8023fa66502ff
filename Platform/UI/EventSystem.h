#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/RaycastResult.h"
#include "Platform/Fields/Fields.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Platform::Engine {
class World;
}

namespace Platform::UI {

class BaseInputModule;

// The UI's event system: once a frame, before anything else of the frame, its input module (the first live
// BaseInputModule on its object, which can be replaced by another) turns the engine's pointer into the
// events of the UI's elements. It finds what a screen point hits through the raycasters of the canvases.
// The first live one of a world is the current one; the game keeps it with its persistent objects.
class EventSystem final : public Engine::ClonableComponent<EventSystem> {
public:
    // How far, in pixels, a pressed pointer moves before a drag begins.
    int pixelDragThreshold = 10;

    static void DescribeFields(Fields::Fields<EventSystem>& f) {
        f("pixelDragThreshold", &EventSystem::pixelDragThreshold).Min(0);
    }

    // The world's current event system; nullptr when none is live.
    static EventSystem* current(Engine::World& world);

    BaseInputModule* currentInputModule() const;

    // Every hit at the point, the top-most first: by sorting layer, then sorting order, then the drawing
    // order (a later canvas of the same order in the tree above an earlier one, a later sibling above an
    // earlier one).
    void RaycastAll(glm::vec2 screenPoint, std::vector<Engine::RaycastResult>& results) const;
    // The top-most hit at the point (invalid when nothing is hit).
    Engine::RaycastResult RaycastFirst(glm::vec2 screenPoint) const;

    // Whether the point, or the engine's pointer, is over an element that takes taps: what the engine's
    // simple taps ask before they reach the city.
    bool IsPointerOverGameObject(glm::vec2 screenPoint) const;
    bool IsPointerOverGameObject() const;

    // The input module's pass of one frame (the UI runs it at the start of each frame).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform::UI
