/*
 * Checks map parsing, cell geometry and the path search on small maps written out in the tests,
 * where '#' marks a blocked cell. The helper Map puts a header before the rows and returns the
 * parsed grid, so a test can state just the rows it cares about. The last test instead parses a
 * map loaded through Resources.
 */
#include "Platform/Engine/Resources.h"
#include "Platform/PathFinding/GridMap.h"
#include "Platform/PathFinding/GridSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::PathFinding;

// Under the default header, cell (0,0) has its corner at x 10, z -4 and every centre lies at
// height 2. Tests that use world points mostly pass a simpler header.
GridMap Map(const std::string& rows, const std::string& header = "grid 1\norigin 10 2 -4\ncell_size 0.5\nrows\n") {
    std::string error;
    auto map = GridMap::Parse(header + rows, error);
    EXPECT_TRUE(map) << error;
    return *map;
}

TEST(GridMapTest, CellsLieFromTheOriginCornerRowsTowardsPlusZ) {
    // The second row ends in "\r\n" and blank lines follow: the '\r' must not count as a column,
    // nor the blank lines as rows.
    GridMap map = Map("....#\n.....\r\n\n\n");
    EXPECT_EQ(map.width(), 5);
    EXPECT_EQ(map.height(), 2);
    EXPECT_FALSE(map.IsWalkable({4, 0}));
    EXPECT_TRUE(map.IsWalkable({4, 1}));
    EXPECT_FALSE(map.IsWalkable({5, 1}));
    // x is 10 + 4.5 * 0.5 and z is -4 + 1.5 * 0.5.
    EXPECT_EQ(map.CellCenter({4, 1}), glm::vec3(12.25f, 2.0f, -3.25f));
    // Just inside the cell's far edges: 2.49 / 0.5 is 4.98 and 0.99 / 0.5 is 1.98, which floor to
    // 4 and 1. The height of 7 has no effect.
    EXPECT_EQ(map.CellAt({12.49f, 7.0f, -3.01f}), (GridCell{4, 1}));
    EXPECT_EQ(map.CellAt({9.9f, 0.0f, -4.0f}), (GridCell{-1, 0}));
}

TEST(GridMapTest, RefusesTextsThatAreNoMap) {
    const std::string header = "grid 1\norigin 0 0 0\ncell_size 1\nrows\n";
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"origin 0 0 0\ncell_size 1\nrows\n...\n", "starts with \"grid 1\""},
        {"grid 2\norigin 0 0 0\ncell_size 1\nrows\n...\n", "starts with \"grid 1\""},
        {"grid 1\norigin 0 0\ncell_size 1\nrows\n...\n", "origin takes three numbers"},
        {"grid 1\norigin 0 nan 0\ncell_size 1\nrows\n...\n", "origin takes three numbers"},
        {"grid 1\norigin 0 0 0\ncell_size 0\nrows\n...\n", "one positive number"},
        {"grid 1\norigin 0 0 0\nrows\n...\n", "the header needs"},
        {"grid 1\norigin 0 0 0\ncell_size 1\nwidth 3\nrows\n...\n", "unknown header line"},
        {header + "...\n..\n", "line 6: every row has the width"},
        {header + "...\n\n...\n", "line 6: every row has the width"},
        {header + "..x\n", "line 5: a cell is '.'"},
        {header, "no rows"},
        {header + std::string(GridMap::MaxSide + 1, '.'), "at most 2048"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(GridMap::Parse(c.text, error)) << c.text;
        // The reasons are matched as parts of the message, so a case names only the words that
        // tell it from the others.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "for:\n" << c.text << "\ngot: " << error;
    }
}

TEST(GridMapTest, NearestWalkableFromBlockedCellsAndFromOffTheGrid) {
    GridMap map = Map("#####\n###..\n#####\n", "grid 1\norigin 0 0 0\ncell_size 1\nrows\n");
    // The point is the centre of blocked cell (0,1); the first walkable centre in its row is 3
    // units away.
    EXPECT_EQ(map.NearestWalkable({0.5f, 0.0f, 1.5f}), (GridCell{3, 1}));
    // The point's cell is clamped to the corner (4,0), but distances are still measured from the
    // point itself, so (4,1) beats (3,1).
    EXPECT_EQ(map.NearestWalkable({100.0f, 0.0f, -50.0f}), (GridCell{4, 1}));
    EXPECT_EQ(map.NearestWalkable({3.9f, 0.0f, 1.5f}), (GridCell{3, 1}));
    // Equally near (3,1) and (4,1): the first in row order.
    EXPECT_EQ(map.NearestWalkable({4.0f, 0.0f, 0.5f}), (GridCell{3, 1}));
    EXPECT_FALSE(Map("###\n", "grid 1\norigin 0 0 0\ncell_size 1\nrows\n").NearestWalkable({1.0f, 0.0f, 0.5f}));
}

TEST(GridSearchTest, DiagonalStepsNeverCutABlockedCorner) {
    // From the top left to the bottom right: the wall's corner forbids the diagonal through (1,1)-(2,2).
    GridMap map = Map("....\n.#..\n....\n");
    // The way found must go round the blocked cell (1,1), for example by (1,0), (2,0) and (3,1).
    const std::vector<GridCell> path = GridSearch::FindPath(map, {0, 0}, {3, 2});
    ASSERT_FALSE(path.empty());
    for (std::size_t i = 1; i < path.size(); ++i) {
        const GridCell a = path[i - 1], b = path[i];
        ASSERT_LE(std::abs(a.x - b.x), 1);
        ASSERT_LE(std::abs(a.z - b.z), 1);
        ASSERT_TRUE(map.IsWalkable(b));
        // Both coordinates change only on a diagonal step; the two cells tested are those it
        // passes between.
        if (a.x != b.x && a.z != b.z) {
            EXPECT_TRUE(map.IsWalkable({b.x, a.z}) && map.IsWalkable({a.x, b.z}))
                << "corner cut between (" << a.x << "," << a.z << ") and (" << b.x << "," << b.z << ")";
        }
    }
    // Every four-cell way would step diagonally past the blocked cell's corner.
    EXPECT_EQ(path.size(), 5u);
}

TEST(GridSearchTest, TiesAlwaysGiveTheSamePath) {
    GridMap map = Map(".....\n.....\n.....\n");
    // Other orders of two diagonal and two straight steps also cost 48, such as by (1,0), (2,0)
    // and (3,1). The list therefore pins down the tie-breaking, not just the length.
    const std::vector<GridCell> expected{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(GridSearch::FindPath(map, {0, 0}, {4, 2}), expected);
    EXPECT_EQ(GridSearch::FindPath(map, {0, 0}, {4, 2}), expected);
}

TEST(GridSearchTest, NoPathToACellBehindAWallOrOnABlockedCell) {
    GridMap map = Map("..#..\n..#..\n..#..\n");
    // The wall fills column 2 in all three rows, so the search runs out of open cells. The next
    // case ends before searching, as its goal is blocked.
    EXPECT_TRUE(GridSearch::FindPath(map, {0, 0}, {4, 2}).empty());
    EXPECT_TRUE(GridSearch::FindPath(map, {0, 0}, {2, 1}).empty());
    EXPECT_EQ(GridSearch::FindPath(map, {1, 1}, {1, 1}), (std::vector<GridCell>{{1, 1}}));
}

TEST(GridMapTest, TheShippedMapsAreValid) {
    for (const char* name : {"PathFinding/Office"}) {
        auto text = Platform::Engine::Resources::LoadText(name);
        // ASSERT leaves the test here when nothing was loaded, before `*text` is read.
        ASSERT_TRUE(text) << name;
        std::string error;
        EXPECT_TRUE(GridMap::Parse(*text, error)) << name << ": " << error;
    }
}

} // namespace
