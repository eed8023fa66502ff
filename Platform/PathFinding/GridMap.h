#pragma once

#include "Platform/PathFinding/GridCell.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::PathFinding {

// A walkable grid on the ground plane, read from an ASCII map (Data/PathFinding/README.md gives the format).
// Cell (x, z) covers [origin.x + x * cellSize, + cellSize) along x and the same along z; its centre lies at the
// origin's height.
class GridMap {
public:
    // The largest number of columns or rows a map may have.
    static constexpr int MaxSide = 2048;

    // The map in the text; none, with the reason (and line) in `error`, when the text is not a valid map.
    static std::optional<GridMap> Parse(std::string_view text, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    const glm::vec3& origin() const { return origin_; }
    float cellSize() const { return cellSize_; }

    bool Contains(GridCell cell) const { return cell.x >= 0 && cell.z >= 0 && cell.x < width_ && cell.z < height_; }
    bool IsWalkable(GridCell cell) const { return Contains(cell) && walkable[Index(cell)] != 0; }
    glm::vec3 CellCenter(GridCell cell) const;
    // The cell under the point, which may lie outside the grid.
    GridCell CellAt(const glm::vec3& point) const;
    // The walkable cell whose centre is nearest to the point (ties: the first in row order); none when no cell
    // is walkable.
    std::optional<GridCell> NearestWalkable(const glm::vec3& point) const;
    // Every walkable cell, in row order.
    std::vector<GridCell> WalkableCells() const;

    int Index(GridCell cell) const { return cell.z * width_ + cell.x; }
    GridCell CellOf(int index) const { return {index % width_, index / width_}; }

private:
    GridMap() = default;

    int width_ = 0;
    int height_ = 0;
    glm::vec3 origin_{0.0f};
    float cellSize_ = 1.0f;
    std::vector<std::uint8_t> walkable;
};

} // namespace Platform::PathFinding
