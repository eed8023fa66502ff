#pragma once

#include "Platform/Engine/RaycastResult.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Platform::UI {

class Canvas;

// Finds what a screen point hits on its canvas, for the event system: the graphics that are raycast targets
// under the point, on active objects, not below a canvas group that lets taps through, in the canvas's
// drawing order. It covers its canvas and the canvases inside it that have no raycaster of their own; a
// canvas with none above or on it takes no taps.
class GraphicRaycaster final : public Engine::ClonableComponent<GraphicRaycaster, UIBehaviour> {
public:
    static void DescribeFields(Fields::Fields<GraphicRaycaster>&) {}

    // Appends the hits at the point, the top-most last drawn: see CanvasLayout::Raycast for the order.
    struct Hit {
        Engine::RaycastResult result;
        // The canvas that sorts the hit (its own, or the one whose sorting it draws in), the raycaster that
        // covers it and its root canvas.
        const Canvas* sortingCanvas = nullptr;
        const GraphicRaycaster* raycaster = nullptr;
        const Canvas* root = nullptr;
    };
    void Raycast(glm::vec2 screenPoint, std::vector<Hit>& hits) const;

    Canvas* canvas() const;

private:
    void AttachTo(CanvasNode& node) override;
};

} // namespace Platform::UI
