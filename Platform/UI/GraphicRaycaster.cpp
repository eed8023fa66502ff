/*
 * Answers which graphics of one canvas a screen point hits, by asking the root canvas's layout and
 * keeping only its own share.
 */
#include "Platform/UI/GraphicRaycaster.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/UIRegistry.h"

#include <algorithm>

namespace Platform::UI {

void GraphicRaycaster::AttachTo(CanvasNode& node) {
    if (!node.raycaster) node.raycaster = this;
}

Canvas* GraphicRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, std::vector<Hit>& hits) const {
    const Canvas* own = canvas();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    if (!root || !isActiveAndEnabled()) return;
    std::vector<Hit> all;
    // The layout tests the whole root canvas; filtering by raycaster afterwards keeps its order.
    root->layout().Raycast(screenPoint, all);
    for (const Hit& hit : all)
        if (hit.raycaster == this) hits.push_back(hit);
}

} // namespace Platform::UI
