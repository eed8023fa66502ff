/*
 * Flattens the tree under a root canvas into an array of nodes, resolves their boxes and answers
 * raycasts, draw lists and screen rectangles from it. Parents are stored before their children and
 * each node knows where its subtree ends, so a reverse loop sees children first and one jump skips
 * a subtree. Update rebuilds the array if the structure changed, then runs Layout, which also
 * writes into the RectTransforms. Raycast and Draw call Update and then share Walk, which hands
 * clip, alpha and sorting down the tree.
 */
#include "Platform/UI/CanvasLayout.h"

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Engine/SortingLayer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/DrawItem.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UIRegistry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Platform::UI {

namespace {

// Stamps are unique across canvases, so that a component read by one canvas never passes for one of another.
std::uint64_t NextStamp() {
    // Incremented before it is returned, so the first stamp is 1 and 0 is not handed out.
    static std::uint64_t next = 0;
    return ++next;
}

// The values of an element's box, with the stretch over the parent of an element without a RectTransform.
struct Box {
    glm::vec2 anchorMin{0.0f};
    glm::vec2 anchorMax{1.0f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{0.0f};
};

Box BoxOf(const RectTransform* rect) {
    if (!rect) return {};
    // The order must follow the members of Box: all five are vec2, so a swapped pair would still
    // compile.
    return {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->anchoredPosition(), rect->sizeDelta()};
}

// Places one axis of a box in its parent's box (the parent's size and pivot): its size, and its pivot in the
// parent's space.
void Place(const Box& box, int axis, float parentSize, float parentPivot, float& size, float& pivotInParent) {
    // Positions are relative to the parent's pivot. With a parent of size 200 and pivot 0.5,
    // anchors 0 and 1, sizeDelta -20, pivot 0.5 and position 5, the anchors lie at -100 and 100,
    // the size is 180 and the pivot lands at 5.
    const float parentMin = -parentPivot * parentSize;
    const float anchorMin = parentMin + box.anchorMin[axis] * parentSize;
    const float anchorMax = parentMin + box.anchorMax[axis] * parentSize;
    size = anchorMax - anchorMin + box.sizeDelta[axis];
    pivotInParent = anchorMin + (anchorMax - anchorMin) * box.pivot[axis] + box.anchoredPosition[axis];
}

// The map of a child has its origin at the child's pivot. The pivot goes through the parent's map,
// so the child's own scale resizes it around that point without moving it. The transform's
// rotation is not taken into account.
ScreenMap Child(const ScreenMap& parent, glm::vec2 pivotInParent, const Engine::SceneObject& object) {
    const glm::vec3& scale = object.transform().localScale;
    return {parent.scale * glm::vec2(scale.x, scale.y), parent.Apply(pivotInParent)};
}

inline Engine::Rect ScreenRect(const ScreenMap& map, glm::vec2 size, glm::vec2 pivot) {
    const glm::vec2 a = map.Apply(-pivot * size);
    const glm::vec2 b = map.Apply((glm::vec2(1.0f) - pivot) * size);
    // A negative scale swaps the corners, hence the min and max.
    return Engine::Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

float AlignmentOnAxis(TextAnchor anchor, int axis) {
    // Relies on the enum counting row by row, three to a row: value 5 gives 1 across (5 % 3 = 2)
    // and 0.5 down (5 / 3 = 1).
    const int value = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

bool Enabled(const Engine::Component* c) { return c && c->enabled(); }

Engine::Rect Intersection(const Engine::Rect& a, const Engine::Rect& b) {
    const glm::vec2 min = glm::max(a.min(), b.min());
    // Boxes that do not meet give an empty rectangle instead of a negative size: 0 to 10 with 20
    // to 30 becomes 20 to 20.
    return Engine::Rect::MinMax(min, glm::max(min, glm::min(a.max(), b.max())));
}

ScreenMap RootMap(float scale) {
    // The origin is the middle of the screen, which agrees with the pivot of 0.5 that ResolveAxis
    // gives the root.
    return {glm::vec2(scale), glm::vec2(Engine::Screen::width(), Engine::Screen::height()) * 0.5f};
}

} // namespace

// The layout group writes the axis of a child it places: anchored at its parent's left or top edge.
void CanvasLayout::SetChildAlongAxis(RectTransform& rect, int axis, float position, const float* size) {
    glm::vec2 anchorMin = rect.anchorMin_, anchorMax = rect.anchorMax_;
    // Both anchors fall on one point, so sizeDelta is the size itself on this axis. The vertical
    // axis grows upwards, which puts the top edge at 1.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    rect.anchorMin_ = anchorMin;
    rect.anchorMax_ = anchorMax;
    if (size) rect.sizeDelta_[axis] = *size;
    const float s = rect.sizeDelta_[axis];
    // Position is measured inwards from the edge and turned into the pivot's place. For position
    // 10, size 40 and pivot 0.5 the result is 30 horizontally and -30 vertically.
    rect.anchoredPosition_[axis] =
        axis == 0 ? position + s * rect.pivot_[axis] : -position - s * (1.0f - rect.pivot_[axis]);
}

void CanvasLayout::MarkDirty(bool structure) {
    layoutDirty = true;
    // A structural request sticks until Rebuild: a later MarkDirty(false) does not cancel it.
    structureDirty = structureDirty || structure;
}

bool CanvasLayout::NeedsUpdate() const {
    if (structureDirty || layoutDirty) return true;
    // A canvas that is not a root has nothing of its own to lay out. A root goes on to compare the
    // screen version and the scaler's current answer with those of the last layout, so these
    // changes need no MarkDirty.
    if (!root) return false;
    if (screenVersion != Engine::Screen::version()) return true;
    const CanvasScaler* scaler = nodes_.empty() ? nullptr : nodes_.front().scaler;
    const float now = Enabled(scaler) ? scaler->ScaleFor({Engine::Screen::width(), Engine::Screen::height()}) : 1.0f;
    return now != scale;
}

bool CanvasLayout::StillRoot() const {
    // A disabled owner or a world without a registry counts as not being a root, and Rebuild then
    // leaves the node list empty.
    const UIRegistry* registry = owner->isActiveAndEnabled() ? UIRegistry::Find(owner->world()) : nullptr;
    return registry && registry->TopCanvasOf(owner->gameObject()) == owner;
}

bool CanvasLayout::IsRoot() {
    // A root placed under another canvas hears nothing of it: the tree above tells.
    if (root && !StillRoot()) structureDirty = true;
    // Only a structural change can alter the answer, so a pending layout change alone is left for
    // a later Update.
    if (structureDirty) Update();
    return root;
}

void CanvasLayout::Update() {
    if (!NeedsUpdate()) return;
    if (root && !structureDirty && !StillRoot()) structureDirty = true;
    // Has to come before Layout, which indexes nodes_ and would otherwise work on the old tree. It
    // also settles root, so a canvas that lost that role skips the layout.
    if (structureDirty) Rebuild();
    if (root) Layout();
    // Cleared last, so layout marks made while Layout runs are dropped too; a structural mark made
    // then survives.
    layoutDirty = false;
}

void CanvasLayout::Rebuild() {
    // Cleared before the tree is read, so that a structural mark made during the walk leads to
    // another rebuild.
    structureDirty = false;
    nodes_.clear();
    // Taken even if the canvas turns out not to be a root: an index that a component holds from an
    // earlier build can then be told from a current one.
    stamp_ = NextStamp();
    root = StillRoot();
    if (!root) return;
    AddNodes(owner->gameObject(), -1, 0);
}

void CanvasLayout::AddNodes(Engine::SceneObject& object, int parent, int depth) {
    // Nodes are numbered depth first. A root with children A and B, where A has a child A1, gives
    // root 0, A 1, A1 2 and B 3; the end of A is 3 and that of the root is 4.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    nodes_.back().object = Engine::Ref<Engine::SceneObject>(&object);
    nodes_.back().parent = parent;
    nodes_.back().depth = depth;
    for (const auto& component : object.components()) {
        if (component->isDestroyed()) continue;
        if (auto* ui = dynamic_cast<UIBehaviour*>(component.get())) {
            // Each component enters itself in the node. Canvas and CanvasGroup do so only while
            // their slot is empty, so the first one on an object counts.
            ui->AttachTo(nodes_[static_cast<std::size_t>(index)]);
            ui->layoutRoot = Engine::Ref<Canvas>(owner);
            ui->layoutStamp = stamp_;
            ui->layoutIndex = index;
        }
    }
    // Inactive children get nodes as well; LaidOutChildren and Walk check activeSelf when they
    // run.
    for (const auto& child : object.children())
        if (!child->isDestroyed()) AddNodes(*child, index, depth + 1);
    // Indexed afresh, since the recursion may have reallocated nodes_ and left any earlier
    // reference dangling.
    nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

void CanvasLayout::Layout() {
    screenVersion = Engine::Screen::version();
    const glm::vec2 screen(Engine::Screen::width(), Engine::Screen::height());
    const CanvasScaler* scaler = nodes_.empty() ? nullptr : nodes_.front().scaler;
    scale = Enabled(scaler) ? scaler->ScaleFor(screen) : 1.0f;
    // The negated comparison also catches NaN. A scale of 0 would make the division below yield no
    // usable canvas size.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    // Size in canvas units: a screen of 1920 by 1080 at scale 2 gives 960 by 540.
    canvasSize = screen / scale;
    const int count = static_cast<int>(nodes_.size());
    // Each axis in turn: what the elements ask (children first), then the boxes they get (parents first).
    for (int axis = 0; axis < 2; ++axis) {
        // The horizontal axis is finished before the vertical one starts, because a grid without a
        // constraint derives its rows from its resolved width.
        for (int i = count - 1; i >= 0; --i) CalculateInput(i, axis);
        for (int i = 0; i < count; ++i) {
            ResolveAxis(i, axis);
            const CanvasNode& node = nodes_[static_cast<std::size_t>(i)];
            // The group writes its children's RectTransforms now, before the loop reaches them,
            // since children have higher indices. Their own ResolveAxis then reads the new values.
            if (Enabled(node.layoutGroup)) {
                if (node.layoutGroup->direction == LayoutGroup::Direction::Grid)
                    SetGridAlongAxis(i, axis);
                else
                    SetChildrenAlongAxis(i, axis);
            }
        }
    }
}

std::vector<int> CanvasLayout::LaidOutChildren(int index) const {
    std::vector<int> children;
    const CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    // Stepping from end to end visits direct children only, passing over their subtrees.
    for (int c = index + 1; c < node.end; c = nodes_[static_cast<std::size_t>(c)].end) {
        const CanvasNode& child = nodes_[static_cast<std::size_t>(c)];
        const Engine::SceneObject* object = child.object.Get();
        // The callers dereference rect of the returned nodes without a check, so children without
        // one must be left out here.
        if (!object || !object->activeSelf() || !child.rect) continue;
        if (Enabled(child.element) && child.element->ignoreLayout()) continue;
        children.push_back(c);
    }
    return children;
}

void CanvasLayout::ChildSizes(int child, int axis, bool control, bool expand, float& min, float& preferred,
                              float& flexible) const {
    const CanvasNode& node = nodes_[static_cast<std::size_t>(child)];
    if (!control) {
        // A child the group does not control asks for exactly the size it has now.
        min = preferred = node.rect->sizeDelta()[axis];
        flexible = 0.0f;
    } else {
        min = node.minSize[axis];
        preferred = std::max(min, node.preferredSize[axis]);
        flexible = node.flexibleSize[axis];
    }
    // Applies to uncontrolled children too: their slot may grow while their own size stays.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void CanvasLayout::CalculateInput(int index, int axis) {
    CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    if (const LayoutGroup* group = node.layoutGroup; Enabled(group)) {
        const std::vector<int> children = LaidOutChildren(index);
        const float padding = axis == 0 ? group->padding.horizontal() : group->padding.vertical();
        const auto n = static_cast<float>(children.size());
        if (group->direction == LayoutGroup::Direction::Grid) {
            const float cell = group->cellSize[axis];
            const float space = group->spacing;
            float minCells = 0.0f, preferredCells = 0.0f;
            // Cells over count, rounded up: 7 children in 3 fixed columns need 3 rows. The 0.001
            // subtracted below keeps a rounding error just above a whole number from adding a
            // line.
            const auto count = static_cast<float>(group->constraintCount);
            if (axis == 0) {
                if (group->constraint == LayoutGroup::Constraint::FixedColumnCount)
                    minCells = preferredCells = count;
                else if (group->constraint == LayoutGroup::Constraint::FixedRowCount)
                    minCells = preferredCells = std::ceil(n / count - 0.001f);
                else {
                    // Without a constraint the grid can shrink to one column but prefers a roughly
                    // square shape: 7 children ask for 3 columns, the root of 7 rounded up.
                    minCells = 1.0f;
                    preferredCells = std::ceil(std::sqrt(n));
                }
            } else {
                if (group->constraint == LayoutGroup::Constraint::FixedColumnCount)
                    minCells = std::ceil(n / count - 0.001f);
                else if (group->constraint == LayoutGroup::Constraint::FixedRowCount)
                    minCells = count;
                else {
                    const float width = node.size.x;
                    // One spacing is added to the width because n cells have n - 1 gaps. A width
                    // of 320 without padding, with cells of 100 and spacing 10, gives 330 / 110 =
                    // 3 columns.
                    const float across = std::max(
                        1.0f, std::floor((width - group->padding.horizontal() + space + 0.001f) / (cell + space)));
                    minCells = std::ceil(n / across);
                }
                preferredCells = minCells;
            }
            // Takes off the gap after the last cell: 3 cells of 100 with spacing 10 make 330 - 10
            // = 320, plus padding.
            min = padding + (cell + space) * minCells - space;
            preferred = padding + (cell + space) * preferredCells - space;
        } else {
            const bool vertical = group->direction == LayoutGroup::Direction::Vertical;
            const bool control = axis == 0 ? group->childControlWidth : group->childControlHeight;
            const bool expand = axis == 0 ? group->childForceExpandWidth : group->childForceExpandHeight;
            // Along the other axis the group takes its widest child; along its own, the sum.
            const bool across = vertical != (axis == 1);
            // An empty group therefore asks for its padding alone.
            min = preferred = padding;
            for (int c : children) {
                float cMin, cPreferred, cFlexible;
                ChildSizes(c, axis, control, expand, cMin, cPreferred, cFlexible);
                if (across) {
                    min = std::max(cMin + padding, min);
                    preferred = std::max(cPreferred + padding, preferred);
                    flexible = std::max(cFlexible, flexible);
                } else {
                    min += cMin + group->spacing;
                    preferred += cPreferred + group->spacing;
                    flexible += cFlexible;
                }
            }
            // Each child along the group's own axis added a gap, one too many. Children of 50 and
            // 30 with spacing 10 and padding 4 sum to 4 + 60 + 40 - 10 = 94.
            if (!across && !children.empty()) {
                min -= group->spacing;
                preferred -= group->spacing;
            }
        }
    }
    if (const LayoutElement* element = node.element; Enabled(element)) {
        const float setMin = axis == 0 ? element->minWidth() : element->minHeight();
        const float setPreferred = axis == 0 ? element->preferredWidth() : element->preferredHeight();
        const float setFlexible = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
        // A negative value means not set and keeps the group's figure, while 0 does replace it.
        if (setMin >= 0.0f) min = setMin;
        if (setPreferred >= 0.0f) preferred = setPreferred;
        if (setFlexible >= 0.0f) flexible = setFlexible;
    }
    node.minSize[axis] = min;
    // Keeps preferred from falling below min, as when an element sets a minimum of 100 and a
    // preferred size of 50. SetChildrenAlongAxis blends from one to the other.
    node.preferredSize[axis] = std::max(min, preferred);
    node.flexibleSize[axis] = flexible;
}

void CanvasLayout::ResolveAxis(int index, int axis) {
    CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    if (index == 0) {
        // The root covers the screen: its box is written as the platform drives it.
        node.size[axis] = canvasSize[axis];
        node.pivot[axis] = 0.5f;
        node.pivotInParent[axis] = 0.0f;
        if (RectTransform* rect = node.rect) {
            rect->anchorMin_[axis] = rect->anchorMax_[axis] = 0.0f;
            rect->pivot_[axis] = 0.5f;
            rect->sizeDelta_[axis] = canvasSize[axis];
            // Anchored at the parent's lower left corner, the pivot sits half a canvas in. The
            // node keeps 0 instead, because RootMap already has its origin at the centre.
            rect->anchoredPosition_[axis] = canvasSize[axis] * 0.5f;
        }
        return;
    }
    const CanvasNode& parent = nodes_[static_cast<std::size_t>(node.parent)];
    if (RectTransform* rect = node.rect; rect && Enabled(node.fitter)) {
        const auto fit = axis == 0 ? node.fitter->horizontalFit : node.fitter->verticalFit;
        if (fit != ContentSizeFitter::FitMode::Unconstrained) {
            const float wanted =
                fit == ContentSizeFitter::FitMode::MinSize ? node.minSize[axis] : node.preferredSize[axis];
            // Subtracts the stretch between the anchors, which Place adds again: for a wanted size
            // of 120 in a parent of 200 with anchors 0 and 1, sizeDelta becomes -80. This runs
            // after the parent group's write, so the fitter's size replaces the group's.
            rect->sizeDelta_[axis] = wanted - parent.size[axis] * (rect->anchorMax_[axis] - rect->anchorMin_[axis]);
        }
    }
    const Box box = BoxOf(node.rect);
    node.pivot[axis] = box.pivot[axis];
    Place(box, axis, parent.size[axis], parent.pivot[axis], node.size[axis], node.pivotInParent[axis]);
}

float CanvasLayout::StartOffset(int index, int axis, float requiredWithoutPadding) const {
    const CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    const LayoutGroup& group = *node.layoutGroup;
    const float required = requiredWithoutPadding + (axis == 0 ? group.padding.horizontal() : group.padding.vertical());
    // Negative when the content does not fit; centred content then sticks out on both sides. With
    // size 200, content 100 and padding 10 on each side, the surplus is 80 and a centred start is
    // 10 + 40 = 50.
    const float surplus = node.size[axis] - required;
    return (axis == 0 ? group.padding.left : group.padding.top) + surplus * AlignmentOnAxis(group.childAlignment, axis);
}

void CanvasLayout::SetChildrenAlongAxis(int index, int axis) {
    const CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    const LayoutGroup& group = *node.layoutGroup;
    const std::vector<int> children = LaidOutChildren(index);
    const float size = node.size[axis];
    const bool control = axis == 0 ? group.childControlWidth : group.childControlHeight;
    const bool expand = axis == 0 ? group.childForceExpandWidth : group.childForceExpandHeight;
    const float alignment = AlignmentOnAxis(group.childAlignment, axis);
    const bool vertical = group.direction == LayoutGroup::Direction::Vertical;
    const bool across = vertical != (axis == 1);
    const float padding = axis == 0 ? group.padding.horizontal() : group.padding.vertical();

    if (across) {
        const float inner = size - padding;
        for (int c : children) {
            float min, preferred, flexible;
            ChildSizes(c, axis, control, expand, min, preferred, flexible);
            // The child fills the inner space within its limits. With 180 inside, min 50 and
            // preferred 100 it gets 100, but any flexible share lifts the upper limit to the
            // group's size and it gets 180.
            const float required = std::clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = StartOffset(index, axis, required);
            RectTransform& rect = *nodes_[static_cast<std::size_t>(c)].rect;
            if (control) {
                SetChildAlongAxis(rect, axis, start, &required);
            } else {
                // The child keeps its size and is aligned within its slot: 40 in a slot of 100,
                // centred, moves by 30.
                const float offset = (required - rect.sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(rect, axis, start + offset, nullptr);
            }
        }
        return;
    }

    float position = axis == 0 ? group.padding.left : group.padding.top;
    // The children's sums, not the group's answers, which its own layout element may have replaced.
    float sumMin = padding, sumPreferred = padding, sumFlexible = 0.0f;
    for (int c : children) {
        float min, preferred, flexible;
        ChildSizes(c, axis, control, expand, min, preferred, flexible);
        sumMin += min + group.spacing;
        sumPreferred += preferred + group.spacing;
        sumFlexible += flexible;
    }
    if (!children.empty()) {
        sumMin -= group.spacing;
        sumPreferred -= group.spacing;
    }
    float flexibleMultiplier = 0.0f;
    const float surplus = size - sumPreferred;
    // Space beyond the preferred sizes is shared by flexible weight: a surplus of 60 over weights
    // 1 and 2 adds 20 and 40. With no weights the whole row is aligned instead, and the padding is
    // taken off the argument because StartOffset adds it again.
    if (surplus > 0.0f) {
        if (sumFlexible == 0.0f)
            position = StartOffset(index, axis, sumPreferred - padding);
        else
            flexibleMultiplier = surplus / sumFlexible;
    }
    float lerp = 0.0f;
    // Between the two sums all children grow in step: size 150 between 100 and 200 gives 0.5,
    // halfway from min to preferred for each. Equal sums would divide by zero; each child's min
    // then equals its preferred size, so 0 is right.
    if (sumMin != sumPreferred) lerp = std::clamp((size - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f);
    for (int c : children) {
        float min, preferred, flexible;
        ChildSizes(c, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * lerp;
        childSize += flexible * flexibleMultiplier;
        RectTransform& rect = *nodes_[static_cast<std::size_t>(c)].rect;
        if (control) {
            SetChildAlongAxis(rect, axis, position, &childSize);
        } else {
            const float offset = (childSize - rect.sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(rect, axis, position + offset, nullptr);
        }
        // Advances by the slot, not by the child's own size, which may differ when the group does
        // not control it.
        position += childSize + group.spacing;
    }
}

void CanvasLayout::SetGridAlongAxis(int index, int axis) {
    const CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    const LayoutGroup& group = *node.layoutGroup;
    const std::vector<int> children = LaidOutChildren(index);
    if (children.empty()) return;
    const glm::vec2 cell = group.cellSize;
    const float space = group.spacing;
    const int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    if (group.constraint == LayoutGroup::Constraint::FixedColumnCount) {
        columns = group.constraintCount;
        // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
    } else if (group.constraint == LayoutGroup::Constraint::FixedRowCount) {
        rows = group.constraintCount;
        columns = (n + rows - 1) / rows;
    } else {
        const float width = node.size.x - group.padding.horizontal();
        // Cells whose step is zero or negative cannot be divided into the width, so they all go in
        // one row.
        columns = cell.x + space <= 0.0f
                      ? n
                      : std::max(1, static_cast<int>(std::floor((width + space + 0.001f) / (cell.x + space))));
        rows = (n + columns - 1) / columns;
    }
    // Limits columns to the children present, so that alignment measures only what is filled: 3
    // children in 5 fixed columns become 3 columns and 1 row. The early return for no children
    // keeps the range valid.
    columns = std::clamp(columns, 1, n);
    rows = std::max(1, (n + columns - 1) / columns);
    const float required = axis == 0 ? columns * cell.x + (columns - 1) * space : rows * cell.y + (rows - 1) * space;
    const float start = StartOffset(index, axis, required);
    for (int i = 0; i < n; ++i) {
        // Cells fill row by row even when the row count is fixed: with 3 columns, child 4 goes to
        // column 1 of row 1, counted from 0.
        const int place = axis == 0 ? i % columns : i / columns;
        const float size = cell[axis];
        SetChildAlongAxis(*nodes_[static_cast<std::size_t>(children[static_cast<std::size_t>(i)])].rect, axis,
                          start + (cell[axis] + space) * static_cast<float>(place), &size);
    }
}

ScreenMap CanvasLayout::ScreenMapOf(int index) const {
    // The transforms' scales are not watched: they are read now, along the chain of parents.
    if (index <= 0 || static_cast<std::size_t>(index) >= nodes_.size()) return RootMap(scale);
    const CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    const Engine::SceneObject* object = node.object.Get();
    const ScreenMap parent = ScreenMapOf(node.parent);
    // A node whose object is gone passes its parent's map on unchanged.
    return object ? Child(parent, node.pivotInParent, *object) : parent;
}

Engine::Rect CanvasLayout::ScreenRectOf(int index) const {
    // Uses the boxes of the last layout without running Update, so a caller that needs current
    // ones must do that first. An index outside the list, such as -1 from IndexOf, gives a default
    // rectangle.
    if (index < 0 || static_cast<std::size_t>(index) >= nodes_.size()) return {};
    const CanvasNode& node = nodes_[static_cast<std::size_t>(index)];
    return ScreenRect(ScreenMapOf(index), node.size, node.pivot);
}

// Visits the shown nodes, parents first; the visitor's result says whether to go below the node.
template <class Visit>
void CanvasLayout::Walk(Visit visit) {
    // One step per node, in a buffer kept between walks. Skipped subtrees leave old values in it,
    // which does no harm because a node reads only its parent's step, written earlier in the same
    // walk.
    steps.resize(nodes_.size());
    const int count = static_cast<int>(nodes_.size());
    for (int i = 0; i < count;) {
        const CanvasNode& node = nodes_[static_cast<std::size_t>(i)];
        const Engine::SceneObject* object = node.object.Get();
        if (!object || !object->activeSelf() || (node.canvas && !node.canvas->enabled())) {
            // An inactive object or a disabled canvas hides everything below it as well.
            i = node.end;
            continue;
        }
        WalkStep& w = steps[static_cast<std::size_t>(i)];
        if (i == 0) {
            w = {};
            w.map = RootMap(scale);
            w.sorting = owner;
        } else {
            // Starts from a copy of the parent's step, so whatever the node does not change is
            // inherited.
            w = steps[static_cast<std::size_t>(node.parent)];
            w.map = Child(w.map, node.pivotInParent, *object);
            if (node.canvas && node.canvas->overrideSorting) {
                w.sorting = node.canvas;
                w.sortingNode = i;
            }
        }
        // The field clip applies to this node and clipped to its children. They differ only below
        // a mask.
        w.clip = w.clipped;
        if (const CanvasGroup* group = node.group; Enabled(group)) {
            // A group that ignores its parents replaces the inherited values: under an alpha of
            // 0.5, its own 0.8 stays 0.8 instead of becoming 0.4.
            w.alpha = group->ignoreParentGroups ? group->alpha : w.alpha * group->alpha;
            w.blocks = group->ignoreParentGroups ? group->blocksRaycasts : w.blocks && group->blocksRaycasts;
        }
        // The nearest active raycaster at or above a node serves it; a node without any cannot be
        // hit.
        if (const GraphicRaycaster* r = node.raycaster; r && r->isActiveAndEnabled()) w.raycaster = r;
        const bool descend = visit(i, node, w);
        // A mask clips what lies below it, not itself.
        if (Enabled(node.mask)) {
            const Engine::Rect box = ScreenRect(w.map, node.size, node.pivot);
            w.clipped = w.clip ? Intersection(*w.clip, box) : box;
        }
        i = descend ? i + 1 : node.end;
    }
}

void CanvasLayout::Raycast(glm::vec2 point, std::vector<GraphicRaycaster::Hit>& hits) {
    Update();
    if (!root || nodes_.empty()) return;
    Walk([&](int i, const CanvasNode& node, const WalkStep& w) {
        // Descending for the sake of such a group does not make this node a hit, since both
        // returns come before the test below.
        if (!w.blocks) {
            // Nothing below takes taps, unless a group below ignores this one.
            for (int c = i + 1; c < node.end; ++c)
                if (const CanvasGroup* below = nodes_[static_cast<std::size_t>(c)].group;
                    below && below->ignoreParentGroups)
                    return true;
            return false;
        }
        // The box first: most nodes are not under the point, and their graphics need not be read.
        const Graphic* graphic = node.graphic;
        if (graphic && w.raycaster && (!w.clip || w.clip->Contains(point)) &&
            ScreenRect(w.map, node.size, node.pivot).Contains(point) && graphic->enabled() && graphic->raycastTarget) {
            GraphicRaycaster::Hit hit;
            hit.result.gameObject = node.object;
            hit.result.sortingLayer = Engine::SortingLayer::GetLayerValueFromName(w.sorting->sortingLayerName);
            hit.result.sortingOrder = w.sorting->sortingOrder;
            // The index follows drawing order, so among hits with the same sorting a higher depth
            // lies on top. Hits are appended in tree order, and sorting them is left to the
            // caller.
            hit.result.depth = i;
            hit.result.screenPosition = point;
            hit.sortingCanvas = w.sorting;
            hit.raycaster = w.raycaster;
            hit.root = owner;
            hits.push_back(hit);
        }
        return true;
    });
}

void CanvasLayout::Draw(std::vector<DrawItem>& items) {
    Update();
    if (!root || nodes_.empty()) return;
    std::vector<std::string> paths(nodes_.size());
    // Parents above the canvas have no nodes, so their names are put in front of the root's path
    // here.
    const Engine::SceneObject* top = nodes_[0].object.Get();
    for (const Engine::SceneObject* o = top ? top->parent() : nullptr; o; o = o->parent())
        paths[0] = o->name() + "/" + paths[0];
    Walk([&](int i, const CanvasNode& node, const WalkStep& w) {
        const Engine::SceneObject* object = node.object.Get();
        std::string& path = paths[static_cast<std::size_t>(i)];
        // The parent's path is complete by now because Walk visits parents first: HUD/Panel
        // becomes HUD/Panel/Icon.
        path = i == 0 ? path + object->name() : paths[static_cast<std::size_t>(node.parent)] + "/" + object->name();
        DrawItem item;
        item.object = node.object;
        item.path = path;
        item.name = object->name();
        item.depth = node.depth;
        item.rect = ScreenRect(w.map, node.size, node.pivot);
        item.clip = w.clip;
        item.alpha = w.alpha;
        item.sortingLayerName = w.sorting->sortingLayerName;
        item.sortingLayer = Engine::SortingLayer::GetLayerValueFromName(w.sorting->sortingLayerName);
        item.sortingOrder = w.sorting->sortingOrder;
        item.canvasPath = paths[static_cast<std::size_t>(w.sortingNode)];
        item.root = owner;
        item.index = i;
        items.push_back(std::move(item));
        // Goes on below every visited node, so fully transparent elements are listed too, with
        // their alpha.
        return true;
    });
}

int CanvasLayout::IndexOf(const Engine::SceneObject& object) const {
    // A linear search by address; objects outside the tree of the last Rebuild give -1.
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].object.Get() == &object) return static_cast<int>(i);
    return -1;
}

Engine::Rect CanvasLayout::ScreenRectAlone(const Engine::SceneObject& object) {
    glm::vec2 size, pivot;
    ScreenMap map;
    ResolveAlone(object, size, pivot, map);
    return ScreenRect(map, size, pivot);
}

// Builds a key that sorts objects in hierarchy order when compared element by element: the scene's
// place, then sibling indices from the top down. The second child of the third root in the first
// scene gives 0, 2, 1. A parent's key is a prefix of its child's and sorts before it, and an
// object whose scene is not listed comes after all listed scenes.
std::vector<int> CanvasLayout::HierarchyKey(const Engine::World& world, const Engine::SceneObject& object) {
    std::vector<int> key;
    for (const Engine::SceneObject* o = &object; o; o = o->parent()) key.push_back(o->GetSiblingIndex());
    const std::vector<Engine::Scene*> scenes = world.scenes();
    const auto scene = std::find(scenes.begin(), scenes.end(), object.scene());
    key.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

// Works out a box from the RectTransforms alone, without nodes. Layout groups, fitters and the
// canvas scaler are not applied here, though values they wrote earlier are read as they stand. The
// top object is placed in a box of the screen's size at scale 1.
void CanvasLayout::ResolveAlone(const Engine::SceneObject& object, glm::vec2& size, glm::vec2& pivot, ScreenMap& map) {
    std::vector<const Engine::SceneObject*> chain;
    for (const Engine::SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
    glm::vec2 parentSize(Engine::Screen::width(), Engine::Screen::height());
    glm::vec2 parentPivot(0.5f);
    ScreenMap parentMap{glm::vec2(1.0f), parentSize * 0.5f};
    // Runs from the top object down, since each box needs the size, pivot and map of the one
    // above.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Box box = BoxOf((*it)->GetComponent<RectTransform>());
        glm::vec2 s, at;
        for (int axis = 0; axis < 2; ++axis) Place(box, axis, parentSize[axis], parentPivot[axis], s[axis], at[axis]);
        parentMap = Child(parentMap, at, **it);
        parentSize = s;
        parentPivot = box.pivot;
    }
    size = parentSize;
    pivot = parentPivot;
    map = parentMap;
}

} // namespace Platform::UI
