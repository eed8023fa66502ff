/*
 * Reads an ASCII map into a grid and answers geometric questions about it. Parse cuts the text
 * into lines, takes the header up to "rows", then appends one byte per cell in row order, which is
 * the order Index and CellOf count in. The first problem ends parsing with a reason and no map, so
 * a caller never gets a half-filled grid. The queries convert between world points and cells with
 * the origin and cell size read there; NearestWalkable combines them in an outward search.
 */
#include "Platform/PathFinding/GridMap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Platform::PathFinding {
namespace {

// The views point into `text`, which must outlive them. A text that ends in a newline yields one
// more, empty line: "a\n" gives "a" and "", because `start` may equal the size once. Parse drops
// such empty lines after the rows.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: "1.5x" stops from_chars early, so `ptr` is not `end`.
// from_chars also accepts "nan" and "inf", hence the isfinite test. `value` may have been written
// even when the result is false.
bool ParseFloat(std::string_view word, float& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

std::string AtLine(std::size_t index, std::string_view what) {
    return "line " + std::to_string(index + 1) + ": " + std::string(what);
}

} // namespace

std::optional<GridMap> GridMap::Parse(std::string_view text, std::string& error) {
    const std::vector<std::string_view> lines = SplitLines(text);
    GridMap map;
    bool signed_ = false, hasOrigin = false, hasCellSize = false;
    std::size_t i = 0;
    for (; i < lines.size(); ++i) {
        std::vector<std::string_view> words = Words(lines[i]);
        // Words returns no empty word, so front() has a character to read. Comment lines with ';'
        // exist in the header only; among the rows such a line is refused.
        if (words.empty() || words[0].front() == ';') continue;
        // Until "grid 1" has been seen, any other line with content is refused here. A second
        // "grid 1" falls through to the unknown header line.
        if (!signed_) {
            if (words.size() != 2 || words[0] != "grid" || words[1] != "1") {
                error = AtLine(i, "a map starts with \"grid 1\"");
                return std::nullopt;
            }
            signed_ = true;
        } else if (words[0] == "origin") {
            if (words.size() != 4 || !ParseFloat(words[1], map.origin_.x) || !ParseFloat(words[2], map.origin_.y) ||
                !ParseFloat(words[3], map.origin_.z)) {
                error = AtLine(i, "origin takes three numbers");
                return std::nullopt;
            }
            hasOrigin = true;
        } else if (words[0] == "cell_size") {
            if (words.size() != 2 || !ParseFloat(words[1], map.cellSize_) || !(map.cellSize_ > 0.0f)) {
                error = AtLine(i, "cell_size takes one positive number");
                return std::nullopt;
            }
            hasCellSize = true;
        } else if (words[0] == "rows" && words.size() == 1) {
            // The break skips the loop's own increment, so step past "rows" here; `i` is then the
            // first row's line. Without a "rows" line `i` ends at lines.size() and the map counts
            // as having no rows.
            ++i;
            break;
        } else {
            error = AtLine(i, "unknown header line \"" + std::string(lines[i]) + "\"");
            return std::nullopt;
        }
    }
    // origin and cell_size may come in either order, and a repeated one overwrites the earlier
    // value. A "rows" line that comes too early ends the header and is caught here.
    if (!signed_ || !hasOrigin || !hasCellSize) {
        error = "the header needs \"grid 1\", origin and cell_size, then \"rows\"";
        return std::nullopt;
    }

    // Trailing blank lines end the file; any other blank line is a missing row.
    std::size_t last = lines.size();
    while (last > i && lines[last - 1].empty()) --last;
    for (std::size_t row = i; row < last; ++row) {
        std::string_view line = lines[row];
        // The height is tested before this row is counted, so row 2049 is the first one refused.
        // The limit keeps a cell index within int: 2048 * 2048 is 4194304.
        if (line.size() > static_cast<std::size_t>(MaxSide) || map.height_ >= MaxSide) {
            error = AtLine(row, "a map has at most " + std::to_string(MaxSide) + " columns and rows");
            return std::nullopt;
        }
        // An empty first row sets the width to 0, and the next test refuses it for being empty; a
        // finished map is thus at least one cell wide.
        if (map.height_ == 0) map.width_ = static_cast<int>(line.size());
        if (line.empty() || static_cast<int>(line.size()) != map.width_) {
            error = AtLine(row, "every row has the width of the first one");
            return std::nullopt;
        }
        for (char c : line) {
            if (c != '.' && c != '#') {
                error = AtLine(row, "a cell is '.' (walkable) or '#' (blocked)");
                return std::nullopt;
            }
            map.walkable.push_back(c == '.' ? 1 : 0);
        }
        ++map.height_;
    }
    if (map.height_ == 0) {
        error = "the map has no rows";
        return std::nullopt;
    }
    return map;
}

// The half moves from the cell's corner to its middle: with origin.x 10 and cell size 0.5, cell x
// 4 gives 10 + 4.5 * 0.5 = 12.25. The cell isn't checked against the grid.
glm::vec3 GridMap::CellCenter(GridCell cell) const {
    return {origin_.x + (static_cast<float>(cell.x) + 0.5f) * cellSize_, origin_.y,
            origin_.z + (static_cast<float>(cell.z) + 0.5f) * cellSize_};
}

GridCell GridMap::CellAt(const glm::vec3& point) const {
    auto axis = [this](float value, float from) {
        // floor, not truncation, keeps points just before the origin outside: -0.1 / 0.5 is -0.2,
        // which becomes -1 and not 0. The clamp comes before the cast because converting a double
        // beyond int's range is undefined.
        const double cell = std::floor((static_cast<double>(value) - from) / cellSize_);
        // Far-off points clamp to one cell beyond the grid: outside is all the caller needs to know.
        return static_cast<int>(std::clamp(cell, -1.0, static_cast<double>(MaxSide)));
    };
    return {axis(point.x, origin_.x), axis(point.z, origin_.z)};
}

std::optional<GridCell> GridMap::NearestWalkable(const glm::vec3& point) const {
    // Rings of cells around the point's cell (clamped into the grid), outwards; a cell on ring r lies at least
    // (r - 0.5) cells away, so the search ends once that exceeds the best distance found.
    const GridCell under = CellAt(point);
    // clamp needs an upper bound no lower than 0, which holds because Parse returns no map without
    // at least one row and column.
    const GridCell centre{std::clamp(under.x, 0, width_ - 1), std::clamp(under.z, 0, height_ - 1)};
    std::optional<GridCell> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    int bestIndex = 0;
    // Rings may hang over the grid's edge; IsWalkable turns those cells away before Index is used
    // on them. Height plays no part in the distance.
    auto consider = [&](GridCell cell) {
        if (!IsWalkable(cell)) return;
        const glm::vec3 c = CellCenter(cell);
        const double dx = static_cast<double>(c.x) - point.x, dz = static_cast<double>(c.z) - point.z;
        const double distance = std::sqrt(dx * dx + dz * dz);
        const int index = Index(cell);
        // Rings aren't visited in row order, so equal distances need the index to decide.
        if (distance < bestDistance || (distance == bestDistance && index < bestIndex)) {
            best = cell;
            bestDistance = distance;
            bestIndex = index;
        }
    };
    // The centre is inside the grid, so no cell is more than max(width, height) - 1 rings away.
    const int maxRing = std::max(width_, height_);
    for (int r = 0; r <= maxRing; ++r) {
        // The strict comparison still visits a ring that could hold an equally near cell: with
        // cell size 1 and a best distance of 1.5, ring 2 (bound 1.5) is searched and ring 3 (bound
        // 2.5) ends the loop.
        if (best && (r - 0.5) * cellSize_ > bestDistance) break;
        for (int x = centre.x - r; x <= centre.x + r; ++x) {
            consider({x, centre.z - r});
            if (r > 0) consider({x, centre.z + r});
        }
        // The two rows above already covered the corners, so the columns leave them out. On ring 0
        // this loop doesn't run.
        for (int z = centre.z - r + 1; z <= centre.z + r - 1; ++z) {
            consider({centre.x - r, z});
            consider({centre.x + r, z});
        }
    }
    return best;
}

std::vector<GridCell> GridMap::WalkableCells() const {
    std::vector<GridCell> cells;
    for (int i = 0; i < width_ * height_; ++i)
        if (walkable[static_cast<std::size_t>(i)]) cells.push_back(CellOf(i));
    return cells;
}

} // namespace Platform::PathFinding
