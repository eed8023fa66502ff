#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::UI {

// Lays its object's children out in a row, a column or a grid, in sibling order; inactive children take no
// place. Headless there are no sizes: the order is what front ends and tests read.
class LayoutGroup final : public Engine::ClonableComponent<LayoutGroup> {
public:
    enum class Direction { Horizontal, Vertical, Grid };

    Direction direction = Direction::Vertical;
    float spacing = 0.0f;

    static void DescribeFields(Fields::Fields<LayoutGroup>& f) {
        f("direction", &LayoutGroup::direction);
        f("spacing", &LayoutGroup::spacing);
    }

    // The children that take a place, in order.
    std::vector<Engine::SceneObject*> LaidOutChildren() const;

    friend const Fields::EnumNames<Direction>& EnumFieldNames(Direction) {
        static const Fields::EnumNames<Direction> names{
            {Direction::Horizontal, "Horizontal"}, {Direction::Vertical, "Vertical"}, {Direction::Grid, "Grid"}};
        return names;
    }
};

} // namespace Platform::UI
