#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class World;
}

namespace Platform::UI {

class CanvasLayout;

// Where UI elements are drawn: a canvas at the top of a tree of elements covers the screen (in its scaler's
// units, see CanvasScaler) and draws in its sorting layer ("Default", "UI") and order, higher on top; within
// it, a later sibling is drawn above an earlier one. A canvas inside another draws with it, unless it
// overrides the sorting with its own layer and order. A disabled canvas draws nothing and takes no taps.
// It lays its tree out where something changed, once a frame (after the components' late updates) or when
// asked (a query of a box, a raycast, ForceUpdateCanvases).
class Canvas final : public Engine::ClonableComponent<Canvas, UIBehaviour> {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // A nested canvas draws in its own layer and order instead of its parent's.
    bool overrideSorting = false;

    static void DescribeFields(Fields::Fields<Canvas>& f) {
        f("sortingLayerName", &Canvas::sortingLayerName);
        f("sortingOrder", &Canvas::sortingOrder);
        f("overrideSorting", &Canvas::overrideSorting);
    }

    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    // Whether no live canvas is above it.
    bool isRootCanvas() const;
    // The top-most live canvas of its tree (itself for a root).
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit, from the root's scaler (1 without one).
    float scaleFactor() const;

    // Lays out every canvas of the world that needs it, now.
    static void ForceUpdateCanvases(Engine::World& world);

    CanvasLayout& layout() const { return *layout_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachTo(CanvasNode& node) override;
    std::unique_ptr<CanvasLayout> layout_;
};

} // namespace Platform::UI
