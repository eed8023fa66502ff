#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <cstdint>

namespace Platform::UI {

class Canvas;
struct CanvasNode;

// The base of the UI's components that shape the layout or the hits of a canvas (rectangles, graphics,
// groups, layouts, canvases, raycasters): each tells the canvas it lies in when it comes, goes or changes,
// so that a canvas lays itself out only where something changed. Internal to the module.
class UIBehaviour : public Engine::Component {
public:
    ~UIBehaviour() override;

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) : Engine::Component(other) {}

    // Whether an element is live shows in its layout (an inactive child takes no place); the tree holds it
    // either way.
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    // A value of the layout changed: the canvas lays out again (once, at the end of the frame or when asked).
    void SetLayoutDirty() const;
    // The element came or went: the canvas reads its tree again, then lays it out.
    void SetStructureDirty() const;

    // The canvas whose tree held it when it was last read, that reading's stamp and its node there.
    Engine::Ref<Canvas> layoutRoot;
    std::uint64_t layoutStamp = 0;
    int layoutIndex = -1;

private:
    friend class CanvasLayout;
    // Puts the component in its slot of the canvas's node for its object.
    virtual void AttachTo(CanvasNode& node) = 0;
    void MarkDirty(bool structure) const;
};

} // namespace Platform::UI
