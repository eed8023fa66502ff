/*
 * Stores an element's anchors, pivot, position and size, and computes its box from them on demand.
 * Setters mark the layout dirty only on a real change. Readers go through FreshLayout, which
 * updates the canvas's layout first; when it returns nullptr, the box is resolved from the object
 * alone.
 */
#include "Platform/UI/RectTransform.h"

#include "Platform/Engine/Screen.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/UIRegistry.h"

namespace Platform::UI {

const CanvasLayout* RectTransform::FreshLayout(int& index) const {
    const UIRegistry* registry = UIRegistry::Find(world());
    Canvas* root = registry ? registry->TopCanvasOf(gameObject()) : nullptr;
    if (!root) return nullptr;
    CanvasLayout& layout = root->layout();
    layout.Update();
    // Read after Update, which may assign a new index. A stamp that differs from the layout's
    // means the index is not from its current nodes, so it must not be used.
    index = layoutIndex;
    if (layoutStamp != layout.stamp() || index < 0 || static_cast<std::size_t>(index) >= layout.nodes().size())
        return nullptr;
    return &layout;
}

void RectTransform::AttachTo(CanvasNode& node) {
    if (!node.rect) node.rect = this;
}

void RectTransform::Set(glm::vec2& field, glm::vec2 value) {
    if (field == value) return;
    field = value;
    SetLayoutDirty();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // The size shrinks by the shift and the pivot follows by its share, which leaves offsetMax
    // unchanged. With size 100, pivot 0.5 and position 0, moving offsetMin from -50 to -30 gives
    // size 80 and position 10; offsetMax stays 50.
    const glm::vec2 offset = value - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition_ + offset * (glm::vec2(1.0f) - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition_ + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    // The screen size stands in when the element is its layout's root node or has no parent at
    // all.
    glm::vec2 parentSize(Engine::Screen::width(), Engine::Screen::height());
    int index = -1;
    const CanvasLayout* layout = FreshLayout(index);
    const int parent = layout ? layout->nodes()[static_cast<std::size_t>(index)].parent : -1;
    if (parent >= 0) {
        parentSize = layout->nodes()[static_cast<std::size_t>(parent)].size;
    } else if (const Engine::SceneObject* above = layout ? nullptr : gameObject().parent()) {
        glm::vec2 pivot;
        ScreenMap map;
        CanvasLayout::ResolveAlone(*above, parentSize, pivot, map);
    }
    glm::vec2 delta = sizeDelta_;
    // sizeDelta is what the size adds to the anchors' span: 500 wide in a parent of 800 with
    // anchors 0.25 and 0.75 gives 500 - 400 = 100.
    delta[a] = size - parentSize[a] * (anchorMax_[a] - anchorMin_[a]);
    SetSizeDelta(delta);
}

Engine::Rect RectTransform::rect() const {
    int index = -1;
    glm::vec2 size, pivot;
    if (const CanvasLayout* layout = FreshLayout(index)) {
        const CanvasNode& node = layout->nodes()[static_cast<std::size_t>(index)];
        size = node.size;
        pivot = node.pivot;
    } else {
        ScreenMap map;
        CanvasLayout::ResolveAlone(gameObject(), size, pivot, map);
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Engine::Rect RectTransform::worldRect() const {
    int index = -1;
    if (const CanvasLayout* layout = FreshLayout(index)) return layout->ScreenRectOf(index);
    return CanvasLayout::ScreenRectAlone(gameObject());
}

std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const {
    const Engine::Rect r = worldRect();
    return {glm::vec2(r.xMin(), r.yMin()), glm::vec2(r.xMin(), r.yMax()), glm::vec2(r.xMax(), r.yMax()),
            glm::vec2(r.xMax(), r.yMin())};
}

glm::vec2 RectTransform::position() const {
    int index = -1;
    if (const CanvasLayout* layout = FreshLayout(index)) return layout->ScreenMapOf(index).offset;
    glm::vec2 size, pivot;
    ScreenMap map;
    CanvasLayout::ResolveAlone(gameObject(), size, pivot, map);
    return map.offset;
}

} // namespace Platform::UI
