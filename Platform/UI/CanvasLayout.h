#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/GraphicRaycaster.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class World;
}

namespace Platform::UI {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class RectTransform;
struct DrawItem;

// A map from an element's own space (the origin at its pivot, canvas units) to the screen (pixels).
struct ScreenMap {
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 Apply(glm::vec2 local) const { return offset + scale * local; }
};

// One object of a root canvas's tree (inactive ones included), in depth-first order: the UI components on
// it, what its layout asks and the box it got. The components are held while the tree is as it was read:
// every change of the tree, and every UI component that comes or goes, makes the canvas read it again
// before anything here is used.
struct CanvasNode {
    Engine::Ref<Engine::SceneObject> object;
    int parent = -1;
    int end = 0; // one past the last node of its subtree
    int depth = 0;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutElement* element = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    RectMask2D* mask = nullptr;
    // The layout's answers per axis: least, preferred and flexible sizes.
    glm::vec2 minSize{0.0f};
    glm::vec2 preferredSize{0.0f};
    glm::vec2 flexibleSize{0.0f};
    // The box: its size and pivot, and the pivot's place in the parent's space (origin at the parent's pivot).
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};
    glm::vec2 pivotInParent{0.0f};
};

// The tree, the layout and the hit tests of one root canvas (see Canvas). Internal to the module.
class CanvasLayout {
public:
    explicit CanvasLayout(Canvas& owner) : owner(&owner) {}

    void MarkDirty(bool structure);
    bool NeedsUpdate() const;
    // Reads the tree again when it changed and lays it out when anything of it, the screen or the scale
    // changed. A canvas that is not a root (or not live) holds no tree.
    void Update();

    bool IsRoot();
    float scaleFactor() const { return scale; }
    // Changes with every reading of the tree; components read in it carry it.
    std::uint64_t stamp() const { return stamp_; }
    const std::vector<CanvasNode>& nodes() const { return nodes_; }

    ScreenMap ScreenMapOf(int index) const;
    // The node's box on the screen.
    Engine::Rect ScreenRectOf(int index) const;

    // The hits at a screen point of every live raycaster of the tree, each through the nearest raycaster above
    // it: active raycast targets of enabled canvases under the point, inside the masks above them, not below a
    // group that blocks no raycasts; their order is the tree's (depth first, a later sibling after an earlier
    // one).
    void Raycast(glm::vec2 screenPoint, std::vector<GraphicRaycaster::Hit>& hits);
    // The tree's active objects in depth-first order, as a renderer draws them (before sorting by canvas).
    void Draw(std::vector<DrawItem>& items);

    // The node of the object; -1 when the tree does not hold it.
    int IndexOf(const Engine::SceneObject& object) const;

    // The box of an element that no live canvas holds, laid out on the screen alone (in pixels).
    static void ResolveAlone(const Engine::SceneObject& object, glm::vec2& size, glm::vec2& pivot, ScreenMap& map);
    static Engine::Rect ScreenRectAlone(const Engine::SceneObject& object);
    // Where an object stands in the world's tree: its scene, then its place among its siblings at each level
    // from the top. Of two root canvases of one sorting layer and order, the later one draws on top.
    static std::vector<int> HierarchyKey(const Engine::World& world, const Engine::SceneObject& object);

private:
    bool StillRoot() const;
    void Rebuild();
    void AddNodes(Engine::SceneObject& object, int parent, int depth);
    void Layout();
    void CalculateInput(int index, int axis);
    void ResolveAxis(int index, int axis);
    void SetChildrenAlongAxis(int index, int axis);
    void SetGridAlongAxis(int index, int axis);
    std::vector<int> LaidOutChildren(int index) const;
    void ChildSizes(int child, int axis, bool control, bool expand, float& min, float& preferred,
                    float& flexible) const;
    float StartOffset(int index, int axis, float requiredWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& rect, int axis, float position, const float* size);

    // What a walk of the tree carries to a node from the ones above it: its map to the screen, the canvas it
    // sorts by (and that canvas's node), the mask's clip above it, its groups' alpha and whether they let taps
    // through, and the raycaster that covers it. `clipped` is what it passes on below.
    struct WalkStep {
        ScreenMap map;
        const Canvas* sorting = nullptr;
        int sortingNode = 0;
        std::optional<Engine::Rect> clip;
        std::optional<Engine::Rect> clipped;
        float alpha = 1.0f;
        bool blocks = true;
        const GraphicRaycaster* raycaster = nullptr;
    };
    // Visits the active nodes of enabled canvases in order, each with its step; `visit` says whether to go on
    // into the node's subtree.
    template <class Visit>
    void Walk(Visit visit);

    Canvas* owner;
    std::vector<CanvasNode> nodes_;
    std::vector<WalkStep> steps;
    bool structureDirty = true;
    bool layoutDirty = true;
    bool root = false;
    float scale = 1.0f;
    glm::vec2 canvasSize{0.0f};
    std::uint64_t screenVersion = 0;
    std::uint64_t stamp_ = 0;
};

} // namespace Platform::UI
