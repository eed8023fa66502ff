/*
 * Ties a layout group to its canvas node and picks the children it has to place. The first group
 * to attach to a node keeps it.
 */
#include "Platform/UI/LayoutGroup.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::UI {

const Fields::EnumNames<TextAnchor>& EnumFieldNames(TextAnchor) {
    static const Fields::EnumNames<TextAnchor> names{
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
    return names;
}

void LayoutGroup::AttachTo(CanvasNode& node) {
    if (!node.layoutGroup) node.layoutGroup = this;
}

// The pointers are not owned: they are good only while the children live, so take a new list for
// each pass.
std::vector<Engine::SceneObject*> LayoutGroup::LaidOutChildren() const {
    std::vector<Engine::SceneObject*> placed;
    for (const auto& child : gameObject().children()) {
        if (child->isDestroyed() || !child->activeSelf() || !child->GetComponent<RectTransform>()) continue;
        // A disabled LayoutElement counts as absent, so its ignoreLayout flag does not take the
        // child out of the layout.
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (element && element->enabled() && element->ignoreLayout()) continue;
        placed.push_back(child.get());
    }
    return placed;
}

} // namespace Platform::UI
