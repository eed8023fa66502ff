#include "Platform/UI/UIBehaviour.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/UIRegistry.h"

namespace Platform::UI {

UIBehaviour::~UIBehaviour() {
    // The canvas that read it must not keep it: the tree is read again before it is used.
    if (Canvas* root = layoutRoot.Get()) root->layout().MarkDirty(true);
}

void UIBehaviour::SetLayoutDirty() const { MarkDirty(false); }
void UIBehaviour::SetStructureDirty() const { MarkDirty(true); }

void UIBehaviour::MarkDirty(bool structure) const {
    Canvas* root = layoutRoot.Get();
    if (root && !root->isActiveAndEnabled()) root = nullptr; // the canvas above now tells
    if (!root && isDestroyed()) return;
    if (!root) {
        const UIRegistry* registry = UIRegistry::Find(world());
        root = registry ? registry->TopCanvasOf(gameObject()) : nullptr;
    }
    if (root) root->layout().MarkDirty(structure);
}

} // namespace Platform::UI
