/*
 * Holds an element's layout wishes; its setters mark the layout dirty only when a value really
 * changes.
 */
#include "Platform/UI/LayoutElement.h"

#include "Platform/UI/CanvasLayout.h"

namespace Platform::UI {

void LayoutElement::AttachTo(CanvasNode& node) {
    if (!node.element) node.element = this;
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetLayoutDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    SetLayoutDirty();
}

// Two separate Set calls, so an unchanged axis causes no work.
void LayoutElement::SetPreferredSize(glm::vec2 value) {
    SetPreferredWidth(value.x);
    SetPreferredHeight(value.y);
}

} // namespace Platform::UI
