#include "Platform/UI/Canvas.h"

#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/UIRegistry.h"

namespace Platform::UI {

Canvas::Canvas() : layout_(std::make_unique<CanvasLayout>(*this)) {}

Canvas::Canvas(const Canvas& other)
    : Engine::ClonableComponent<Canvas, UIBehaviour>(other), sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder), overrideSorting(other.overrideSorting),
      layout_(std::make_unique<CanvasLayout>(*this)) {}

Canvas::~Canvas() {
    // The base's farewell would reach this canvas's layout, which goes first.
    layoutRoot = {};
}

void Canvas::AttachTo(CanvasNode& node) {
    if (!node.canvas) node.canvas = this;
}

void Canvas::OnEnable() {
    UIRegistry::Of(world()).Add(*this);
    // What changed while it did not listen is read again.
    layout_->MarkDirty(true);
    UIBehaviour::OnEnable();
}

void Canvas::OnDisable() {
    if (UIRegistry* registry = UIRegistry::Find(world())) {
        registry->Remove(*this);
        // A canvas below may be the top of its tree now.
        registry->MarkCanvasesBelow(gameObject());
    }
    UIBehaviour::OnDisable();
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    const UIRegistry* registry = isActiveAndEnabled() ? UIRegistry::Find(world()) : nullptr;
    return registry ? registry->TopCanvasOf(gameObject()) : nullptr;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    if (!root) return 1.0f;
    root->layout().Update();
    return root->layout().scaleFactor();
}

void Canvas::ForceUpdateCanvases(Engine::World& world) {
    if (UIRegistry* registry = UIRegistry::Find(world)) registry->UpdateLayouts();
}

} // namespace Platform::UI
