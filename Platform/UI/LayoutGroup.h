#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::UI {

// Space kept free inside a layout group's box, per edge, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    static void DescribeFields(Fields::Fields<RectOffset>& f) {
        f("left", &RectOffset::left);
        f("right", &RectOffset::right);
        f("top", &RectOffset::top);
        f("bottom", &RectOffset::bottom);
    }
};

// Where content sits in a box that is larger than it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Lays its object's children out, in sibling order, inside its box less the padding: in a row
// (Horizontal), a column (Vertical) or a grid of equal cells, left to right and top to bottom (Grid).
// Children that are inactive, have no RectTransform or ignore the layout take no place. In a row or a
// column, the children are spacing apart; a child keeps its own size unless the group controls that axis,
// when it gets the size it asks for (its LayoutElement, or its own group's), stretched by its share of the
// free space when it is flexible or the group expands its children; what is left over is placed by the
// alignment. In a grid, each child gets cellSize, spacing apart on both axes, in as many columns as fit (or
// a fixed number of columns or rows). The group asks for the size its children and padding take, which a
// size fitter on it (or a group above) may use. Changes to these switches take effect once SetDirty is
// called (or something else of the canvas changes).
class LayoutGroup final : public Engine::ClonableComponent<LayoutGroup, UIBehaviour> {
public:
    enum class Direction { Horizontal, Vertical, Grid };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Direction direction = Direction::Vertical;
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // Grid only.
    glm::vec2 cellSize{100.0f, 100.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void DescribeFields(Fields::Fields<LayoutGroup>& f) {
        f("direction", &LayoutGroup::direction);
        f("padding", &LayoutGroup::padding);
        f("spacing", &LayoutGroup::spacing);
        f("childAlignment", &LayoutGroup::childAlignment);
        f("childControlWidth", &LayoutGroup::childControlWidth);
        f("childControlHeight", &LayoutGroup::childControlHeight);
        f("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
        f("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
        f("cellSize", &LayoutGroup::cellSize);
        f("constraint", &LayoutGroup::constraint);
        f("constraintCount", &LayoutGroup::constraintCount).Min(1);
    }

    void SetDirty() { SetLayoutDirty(); }

    // The children that take a place, in order.
    std::vector<Engine::SceneObject*> LaidOutChildren() const;

    friend const Fields::EnumNames<Direction>& EnumFieldNames(Direction) {
        static const Fields::EnumNames<Direction> names{
            {Direction::Horizontal, "Horizontal"}, {Direction::Vertical, "Vertical"}, {Direction::Grid, "Grid"}};
        return names;
    }
    friend const Fields::EnumNames<Constraint>& EnumFieldNames(Constraint) {
        static const Fields::EnumNames<Constraint> names{{Constraint::Flexible, "Flexible"},
                                                         {Constraint::FixedColumnCount, "FixedColumnCount"},
                                                         {Constraint::FixedRowCount, "FixedRowCount"}};
        return names;
    }

private:
    void AttachTo(CanvasNode& node) override;
};

const Fields::EnumNames<TextAnchor>& EnumFieldNames(TextAnchor);

} // namespace Platform::UI
