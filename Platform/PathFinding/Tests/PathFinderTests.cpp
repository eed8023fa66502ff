/*
 * Drives a finder and a requester through a test world, stepping the frames by hand. The fixture
 * listens for scans, sets up a floor with the Corridor map and adds a unit whose requester appends
 * each answer to `answers`. A test asks for a path, steps the world and looks at what arrived;
 * some rewrite the map and scan again in between. The fixture's members build on each other, so
 * their order of declaration matters.
 */
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/PathFinding/PathFinder.h"
#include "Platform/PathFinding/PathRequester.h"
#include "Platform/PathFinding/Tests/TestPathFinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform::PathFinding;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::World;

// A corridor along z = 0.5 with a side room; one cell per unit, the corner at the world origin.
const std::string Corridor = "grid 1\norigin 0 0 0\ncell_size 1\nrows\n"
                             "......\n"
                             "####.#\n"
                             "####..\n";
// The same size as Corridor, but the middle row is blocked throughout, which cuts the two open
// cells of the last row off from the top row.
const std::string Walled = "grid 1\norigin 0 0 0\ncell_size 1\nrows\n"
                           "......\n"
                           "######\n"
                           "####..\n";

class PathFinderTest : public ::testing::Test {
protected:
    // The body runs once all members are built, so `requester` already points to the unit's
    // component.
    PathFinderTest() {
        requester->AddPathCallback([this](const std::shared_ptr<const Path>& path) { answers.push_back(path); });
    }
    // The listener list is static and outlives the fixture. Left in it, the lambda would be called
    // by a later test's scan with a dangling `this`.
    ~PathFinderTest() override { PathFinder::RemoveScanListener(scans); }

    // Declared first and so destroyed last, after `floor`, which was built on it.
    World world;
    int scanCount = 0;
    // Listening before the finder wakes, to hear the scan on waking.
    int scans = PathFinder::AddScanListener([this] { ++scanCount; });
    Testing::TestPathFinder floor{world, Corridor};
    PathFinder* finder = floor.finder;
    Platform::Engine::SceneObject& unit = world.CreateObject("Unit");
    PathRequester* requester = &unit.AddComponent<PathRequester>();
    std::vector<std::shared_ptr<const Path>> answers;
};

TEST_F(PathFinderTest, AnswersOnALaterFrameWithTheTurningPoints) {
    // The way runs along row 0 to (4,0), down column 4 to (4,2) and right to (5,2). Blocked cells
    // beside each turn rule out diagonals, so both corners stay in the path.
    requester->StartPath({0.2f, 0.0f, 0.5f}, {5.5f, 0.0f, 2.5f});
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(requester->IsDone());

    world.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(requester->IsDone());
    const Path& path = *answers[0];
    EXPECT_FALSE(path.error);
    // The ends as given (both on walkable cells) and the centres of the two corners.
    EXPECT_EQ(path.vectorPath,
              (std::vector<glm::vec3>{{0.2f, 0.0f, 0.5f}, {4.5f, 0.0f, 0.5f}, {4.5f, 0.0f, 2.5f}, {5.5f, 0.0f, 2.5f}}));
}

TEST_F(PathFinderTest, EndsOnBlockedCellsMoveToTheNearestWalkableCentre) {
    // The start is in blocked cell (0,2), and the centre of (0,0), 2 units away, is nearest. The
    // end lies beyond the last column and moves back to (5,2). The expected height of 0 is the map
    // origin's, not the 3 that was asked for.
    requester->StartPath({0.5f, 3.0f, 2.5f}, {9.0f, 0.0f, 2.5f});
    world.Step();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_FALSE(answers[0]->error);
    EXPECT_EQ(answers[0]->vectorPath.front(), glm::vec3(0.5f, 0.0f, 0.5f));
    EXPECT_EQ(answers[0]->vectorPath.back(), glm::vec3(5.5f, 0.0f, 2.5f));
}

TEST_F(PathFinderTest, ACancelledOrReplacedRequestIsNeverAnswered) {
    requester->StartPath({0.5f, 0.0f, 0.5f}, {5.5f, 0.0f, 0.5f});
    requester->CancelCurrentPathRequest();
    EXPECT_TRUE(requester->IsDone());
    // Enough frames for an answer to have come if the request were still held.
    world.Run(2);
    EXPECT_TRUE(answers.empty());

    requester->StartPath({0.5f, 0.0f, 0.5f}, {5.5f, 0.0f, 0.5f});
    // Takes the place of the request above, so the single answer must carry this end point.
    requester->StartPath({0.5f, 0.0f, 0.5f}, {4.5f, 0.0f, 2.5f});
    world.Run(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->endPoint, glm::vec3(4.5f, 0.0f, 2.5f));
}

TEST_F(PathFinderTest, ACallbackThatAsksAgainIsAnsweredOnTheFollowingFrame) {
    int asked = 0;
    requester->AddPathCallback([&](const std::shared_ptr<const Path>&) {
        // Asks only on the first answer; asking on each would keep a request pending for good.
        if (++asked == 1) requester->StartPath({0.5f, 0.0f, 0.5f}, {1.5f, 0.0f, 0.5f});
    });
    requester->StartPath({0.5f, 0.0f, 0.5f}, {5.5f, 0.0f, 0.5f});
    world.Step();
    EXPECT_EQ(asked, 1);
    // The new request bears the current frame number, so it has to wait for the next step.
    EXPECT_FALSE(requester->IsDone());
    world.Step();
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]->endPoint, glm::vec3(1.5f, 0.0f, 0.5f));
}

// A pending request is searched when it is answered, on the graphs as they stand then: a rescan in between
// changes the answer; a rescan whose map fails keeps the grid the request is searched on.
TEST_F(PathFinderTest, ARescanWhileARequestIsPendingIsSeenByItsAnswer) {
    requester->StartPath({0.5f, 0.0f, 0.5f}, {5.5f, 0.0f, 2.5f});
    // The request was made while the corridor was open. The error expected below shows that the
    // search used the grid of the later scan.
    floor.WriteMap(Walled);
    finder->Scan();
    world.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0]->error);
    EXPECT_EQ(answers[0]->errorLog, "No path from the start point to the end point");

    requester->StartPath({0.5f, 0.0f, 0.5f}, {5.5f, 0.0f, 2.5f});
    floor.WriteMap(Corridor);
    finder->Scan();
    // This header has neither origin nor cell_size, so parsing fails and the graph keeps the
    // corridor grid from the scan before.
    floor.WriteMap("grid 1\nrows\n");
    LogCapture log;
    finder->Scan();
    EXPECT_TRUE(log.Contains("map \"Floor\" is not valid", LogType::Error));
    world.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]->error);
}

TEST_F(PathFinderTest, WithoutAnActiveFinderTheAnswerIsAnError) {
    world.Step();
    // The requester is on another object, so it goes on updating and can report the error.
    floor.object.SetActive(false);
    EXPECT_EQ(PathFinder::Active(), nullptr);
    requester->StartPath({0.5f, 0.0f, 0.5f}, {5.5f, 0.0f, 0.5f});
    world.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0]->error);
    EXPECT_EQ(answers[0]->errorLog, "No path finder is active");
}

TEST_F(PathFinderTest, EveryScanIsToldToTheScanListeners) {
    EXPECT_EQ(scanCount, 1); // the scan on waking
    EXPECT_EQ(PathFinder::Active(), finder);

    // The text doesn't start with "grid 1", so it is refused, yet the listeners are still told.
    floor.WriteMap("not a map");
    finder->Scan(); // a failed map still ends the scan
    EXPECT_EQ(scanCount, 2);

    // The fixture's destructor removes the same id again, so removal has to accept an id that is
    // already gone.
    PathFinder::RemoveScanListener(scans);
    finder->Scan();
    EXPECT_EQ(scanCount, 2);
}

} // namespace
