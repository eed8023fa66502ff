/*
 * Checks the path finding system over a one-row test map, and the installer against a container.
 * Scans finish inside the call that starts them, so the tests read the version and the log right
 * afterwards. The captured log tells a rescan that was only asked for from one whose end was
 * heard.
 */
#include "Modules/PathFinding/Runtime/PathFindingModuleInstaller.h"
#include "Modules/PathFinding/Runtime/PathfindingSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/PathFinding/PathFinder.h"
#include "Platform/PathFinding/Tests/TestPathFinder.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Brovan::Modules::Pathfinding;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::PathFinding::PathFinder;

const char* const Open = "grid 1\norigin 0 0 0\ncell_size 1\nrows\n...\n";
const char* const Closed = "grid 1\norigin 0 0 0\ncell_size 1\nrows\n.#.\n";

class PathfindingSystemTest : public ::testing::Test {
protected:
    // From the middle of the first cell to the middle of the third, so the path has to cross the
    // cell between them, which Closed blocks with '#'.
    bool Reachable() const { return !floor.finder->FindPath({0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}).error; }

    Platform::Engine::World world;
    Platform::PathFinding::Testing::TestPathFinder floor{world, Open};
    PathFinder* finder = floor.finder;
    // Declared after floor and so destroyed before it: the destructor takes its listener off while
    // floor still exists.
    PathfindingSystem system;
};

TEST_F(PathfindingSystemTest, RebuildRescansEvenWhenNobodyCountsTheScans) {
    LogCapture log;
    floor.WriteMap(Closed);
    // Without Initialize there is no listener, so the scan runs but neither the count nor the
    // completion message follows.
    system.Rebuild();
    EXPECT_TRUE(log.Contains("Rebuilding...", LogType::Log));
    EXPECT_FALSE(log.Contains("Rebuild complete!"));
    EXPECT_FALSE(Reachable());
    EXPECT_EQ(system.GridVersion(), 0);
}

TEST_F(PathfindingSystemTest, BetweenInitializeAndDisposeEveryFinishedScanCounts) {
    LogCapture log;
    system.Initialize(); // its own rescan
    EXPECT_EQ(system.GridVersion(), 1);
    system.Initialize(); // counts from 0 again, and listens once only
    EXPECT_EQ(system.GridVersion(), 1);
    system.Rebuild();
    finder->Scan(); // a scan that someone else asked for
    // 1 from the second Initialize, 1 from Rebuild and 1 from the foreign Scan.
    EXPECT_EQ(system.GridVersion(), 3);
    // A "Rebuild complete!" per scan (four) and one "Rebuilding...".
    EXPECT_EQ(log.Count(LogType::Log), 5u);
    system.Dispose();
    system.Rebuild();
    EXPECT_EQ(system.GridVersion(), 3);
}

TEST_F(PathfindingSystemTest, WithoutAnActivePathFinderRebuildOnlyLogs) {
    // With its object inactive the path finder is no longer the active one, so ScanActive finds
    // nothing to scan.
    floor.object.SetActive(false);
    system.Initialize();
    LogCapture log;
    system.Rebuild();
    EXPECT_TRUE(log.Contains("Rebuilding..."));
    EXPECT_EQ(system.GridVersion(), 0);
}

TEST(PathFindingModuleInstallerTest, BindsOneSystem) {
    Platform::DI::DiContainer container;
    PathFindingModuleInstaller().InstallBindings(container);
    container.Build();
    EXPECT_EQ(&container.Resolve<IPathfindingSystem>(), &container.Resolve<IPathfindingSystem>());
    EXPECT_NE(dynamic_cast<PathfindingSystem*>(&container.Resolve<IPathfindingSystem>()), nullptr);
}

} // namespace
