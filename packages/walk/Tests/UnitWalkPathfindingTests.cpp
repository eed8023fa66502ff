/*
 * Covers walks whose path comes from a path finder, and the cache that keeps named walks. The
 * fixture tests ask for a path on a small grid room, step the world so that the answer arrives and
 * the walk system runs, then read what the unit's listener heard and where it stands. The cache
 * tests need no walking: they save and load models through preferences, and check that a system
 * made by a container gets the services that saving needs.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/PathFinding/Tests/TestPathFinder.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "packages/walk/Tests/WalkTestUnit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Tamsel::Walk;
using namespace Tamsel::Walk::Testing;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Strings = std::vector<std::string>;

// A room split by a wall with a gap in row 1, and a closed-off cell in the corner.
const char* const Room = "grid 1\norigin 0 0 0\ncell_size 1\nrows\n"
                         ".....#...\n"
                         ".........\n"
                         ".....#.##\n"
                         ".....#.#.\n";

// Holds one world, one room and one unit with a path requester. The world is declared first and so
// destroyed last, after the unit and room that were built from it.
class WalkPathfindingTest : public ::testing::Test {
protected:
    WalkPathfindingTest() {
        system.SetJobExecution(Platform::Jobs::JobExecution::Serial);
        system.Initialize(0.0);
        unit.walk->Initialize(system);
        // Each world step also runs one walk frame, after the update phase: it ends the previous
        // job, hands out its events and starts the next job with that frame's delta time.
        frames = world.AddFrameHandler([this] { WalkFrame(system, world.time().deltaTime()); },
                                       Platform::Engine::FramePhase::AfterUpdate);
    }
    // The handler captures this, and the system is destroyed before the world, so it must not stay
    // registered.
    ~WalkPathfindingTest() override { world.RemoveFrameHandler(frames); }

    Platform::Engine::World world;
    Platform::PathFinding::Testing::TestPathFinder room{world, Room};
    UnitWalkSystem system;
    WalkTestUnit unit{world, "walker", true};
    int frames = 0;
};

TEST_F(WalkPathfindingTest, TheFoundPathIsWalkedFromALaterFrameToTheEnd) {
    unit.walk->MoveWithPathfinding({0.5f, 0, 0.5f}, {8.5f, 0, 0.5f}, "", "");
    // Nothing is heard inside the call itself, because the answer comes with a later frame.
    EXPECT_TRUE(unit.heard.empty());
    world.Step();
    ASSERT_EQ(unit.heard.size(), 1u);
    // rfind with position 0 matches only at the start of the text, so this is a prefix test that
    // leaves the direction open.
    EXPECT_EQ(unit.heard[0].rfind("segment ", 0), 0u);
    EXPECT_TRUE(system.IsUnitActiveOrPending(*unit.walk));
    ASSERT_TRUE(world.RunUntil([&] { return !unit.heard.empty() && unit.heard.back() == "completed"; }, 600));
    EXPECT_EQ(unit.Position(), glm::vec3(8.5f, 0, 0.5f));
    // Round the wall through row 1: four turns make five segments, each announced, then the end.
    EXPECT_EQ(unit.heard.size(), 6u);
}

TEST_F(WalkPathfindingTest, APathThatCannotBeFoundIsOneErrorAndNoWalk) {
    unit.object.transform().SetPosition({0.5f, 0, 0.5f});
    LogCapture log;
    // The end point lies in column 8 of row 3, an open cell shut in by the walls at column 7 and
    // in row 2.
    unit.walk->MoveWithPathfinding({0.5f, 0, 0.5f}, {8.5f, 0, 3.5f}, "", "");
    // Three frames leave time for the answer and also show that the error is not repeated.
    world.Run(3);
    EXPECT_EQ(unit.heard, (Strings{"error: No path from the start point to the end point"}));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("Failed to calculate pathfinding. \n Error: No path from the start point to the end point",
                             LogType::Error));
    EXPECT_FALSE(system.IsUnitActiveOrPending(*unit.walk));
    EXPECT_EQ(unit.Position(), glm::vec3(0.5f, 0, 0.5f));
}

TEST_F(WalkPathfindingTest, OnlyTheLatestRequestIsWalkedAndDisposeDropsThePendingOne) {
    unit.walk->MoveWithPathfinding({0.5f, 0, 0.5f}, {8.5f, 0, 0.5f}, "", "");
    // This replaces the request before it is answered. The new path runs straight down column 0,
    // so one segment along +z is heard, where the first path would have given five.
    unit.walk->MoveWithPathfinding({0.5f, 0, 0.5f}, {0.5f, 0, 3.5f}, "", "");
    ASSERT_TRUE(world.RunUntil([&] { return !unit.heard.empty() && unit.heard.back() == "completed"; }, 600));
    EXPECT_EQ(unit.heard, (Strings{"segment 0,0,1", "completed"}));
    EXPECT_EQ(unit.Position(), glm::vec3(0.5f, 0, 3.5f));

    unit.heard.clear();
    unit.walk->MoveWithPathfinding({0.5f, 0, 3.5f}, {8.5f, 0, 0.5f}, "", "");
    // Disposing comes before any step, so the request is still open; the five frames after it
    // would bring a late answer to light.
    unit.walk->Dispose();
    world.Run(5);
    EXPECT_TRUE(unit.heard.empty());
    EXPECT_TRUE(unit.requester->IsDone());
}

TEST_F(WalkPathfindingTest, WithoutAutoWalkTheAnswerIsHeldAndNotWalked) {
    unit.walk->autoWalkOnPathCalculated = false;
    unit.walk->MoveWithPathfinding({0.5f, 0, 0.5f}, {8.5f, 0, 0.5f}, "", "");
    world.Run(5);
    EXPECT_TRUE(unit.heard.empty());
    EXPECT_FALSE(system.IsUnitActiveOrPending(*unit.walk));
}

TEST_F(WalkPathfindingTest, AUnitWithoutARequesterCannotAskForAPath) {
    // Without the requester flag the unit's requester is null. The error is heard within the call,
    // with no frame stepped.
    WalkTestUnit plain(world, "plain");
    plain.walk->Initialize(system);
    plain.walk->MoveWithPathfinding({0.5f, 0, 0.5f}, {8.5f, 0, 0.5f}, "", "");
    EXPECT_EQ(plain.heard, (Strings{"error: the unit has no path requester"}));
}

TEST_F(WalkPathfindingTest, ANamedWalkIsCachedAndReplayedTimedFromNow) {
    unit.walk->MoveWithPathfinding({0.5f, 0, 0.5f}, {8.5f, 0, 0.5f}, "door", "desk");
    ASSERT_TRUE(world.RunUntil([&] { return !unit.heard.empty() && unit.heard.back() == "completed"; }, 600));
    const UnitWalkModel* cached = system.GetFromCache("door", "desk");
    ASSERT_NE(cached, nullptr);
    EXPECT_FALSE(cached->useCurves);

    // The same names again: walked at once from the cache, without a request.
    unit.heard.clear();
    const double now = system.GetCurrentTime();
    // Both points are the origin, so a walk that ends at (8.5, 0, 0.5) can only have come from the
    // cache.
    unit.walk->MoveWithPathfinding({0, 0, 0}, {0, 0, 0}, "door", "desk");
    EXPECT_TRUE(unit.requester->IsDone());
    // The first segment is announced inside the call, since no frame has been stepped yet.
    ASSERT_EQ(unit.heard.size(), 1u);
    const UnitWalkSegment slot = system.GetSegment(unit.walk->JobHandle());
    EXPECT_EQ(slot.StartTime, now);
    EXPECT_EQ(slot.Start, cached->Segments[0].Start);
    // Only the times are moved to the present; the segment keeps its cached duration.
    EXPECT_EQ(slot.EndTime - slot.StartTime, cached->Segments[0].MaxTimeToReachEnd);
    ASSERT_TRUE(world.RunUntil([&] { return unit.heard.back() == "completed"; }, 600));
    EXPECT_EQ(unit.Position(), glm::vec3(8.5f, 0, 0.5f));
}

TEST(UnitWalkCacheTest, TheCacheIsSavedAndLoadedUnderThePreferenceCache) {
    Platform::Testing::TemporaryFolder folder;
    Platform::Engine::Preferences preferences(folder / "prefs.json");
    Tamsel::Json::Testing::JsonTestSystem json;
    UnitWalkCache cache(&json.json, &preferences);

    UnitWalkModel model(true);
    // Fills three segments in a row: number 1 starts at time 1 and goes from (1, 0, 0) to (2, 0,
    // 0.5). Number 3 stays unused and ends the run.
    for (int i = 0; i < 3; ++i) {
        UnitWalkSegment& s = model.Segments[static_cast<std::size_t>(i)];
        s.inUse = 1;
        s.StartTime = i;
        s.Start = {static_cast<float>(i), 0, 0};
        s.End = {static_cast<float>(i + 1), 0, 0.5f};
        s.MaxTimeToReachEnd = 0.25;
    }
    model.Segments[4].inUse = 1; // beyond the run a replay reads
    cache.AddToCache("a", "b", model);
    cache.AddToCache("a", "b", UnitWalkModel()); // never replaces
    ASSERT_TRUE(cache.Save());
    ASSERT_TRUE(preferences.HasKey("cache"));

    UnitWalkCache loaded(&json.json, &preferences);
    ASSERT_TRUE(loaded.Load());
    const UnitWalkModel* read = loaded.GetFromCache("a", "b");
    ASSERT_NE(read, nullptr);
    // Finding these ends also shows that the blank model added second under the same names was
    // ignored.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read->Segments[static_cast<std::size_t>(i)].End, model.Segments[static_cast<std::size_t>(i)].End);
        EXPECT_EQ(read->Segments[static_cast<std::size_t>(i)].StartTime, i);
    }
    EXPECT_EQ(read->Segments[3].StartTime, -1.0);
    // Segment 4 was in use but lay behind the gap at 3, so it does not come back from the saved
    // cache.
    EXPECT_EQ(read->Segments[4].inUse, 0);

    // Unreadable text makes Load fail with one logged error, and the entries already loaded stay.
    preferences.SetString("cache", "{not json");
    LogCapture log;
    EXPECT_FALSE(loaded.Load());
    EXPECT_EQ(loaded.size(), 1u); // kept
    EXPECT_EQ(log.Count(LogType::Error), 1u);

    // A missing key is no failure: Load succeeds and leaves the cache empty.
    preferences.DeleteKey("cache");
    EXPECT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.size(), 0u);
}

TEST(UnitWalkCacheTest, AContainerMadeSystemSavesItsCacheWithTheContainersServices) {
    Platform::Testing::TemporaryFolder folder;
    Platform::Engine::Preferences preferences(folder / "prefs.json");
    Tamsel::Json::Testing::JsonTestSystem json;
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Json::IJsonSystem>().FromInstance(static_cast<Tamsel::Json::IJsonSystem&>(json.json));
    container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
    container.Bind<UnitWalkSystem>().AsSingle();
    container.Build();

    UnitWalkSystem& system = container.Resolve<UnitWalkSystem>();
    system.AddToCache("a", "b", UnitWalkModel());
    EXPECT_TRUE(system.Cache().Save());
    EXPECT_TRUE(preferences.HasKey("cache"));
    EXPECT_FALSE(UnitWalkSystem().Cache().Save()); // made by hand: nothing to save with
}

} // namespace
