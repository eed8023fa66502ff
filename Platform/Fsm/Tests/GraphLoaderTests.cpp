/*
 * Tests reading graphs through GraphLoader, at once and over frames, and the component that runs
 * what was read. Each test has a World of its own and starts with an empty journal, to which the
 * probe actions add a line when they are entered or updated, so the journal shows which hooks ran
 * and in what order. The tests advance the frames themselves with Step and Run, which lets them
 * check on which frame a load completes or a machine moves.
 */
#include "Platform/Fsm/GraphLoader.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/Fsm/Tests/ProbeActions.h"

#include <gtest/gtest.h>

namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::World;
using Platform::Fsm::GraphLoader;
using Platform::Fsm::MachineComponent;
using Platform::Fsm::Testing::Journal;

class GraphLoaderTest : public ::testing::Test {
protected:
    GraphLoaderTest() {
        // Comes before any load, since a graph that names an unregistered action is refused.
        Platform::Fsm::Testing::RegisterProbeActions();
        Journal().clear();
    }
    World world;
};

TEST_F(GraphLoaderTest, LoadsByResourcePathAndTellsAMissingGraphFromARefusedOne) {
    GraphLoader::Result door = GraphLoader::Load("Fsm/Tests/Door");
    // An assertion that ends the test, because the next line dereferences the graph.
    ASSERT_EQ(door.status, GraphLoader::Status::Loaded) << door.error;
    EXPECT_EQ(door.graph->source(), "Fsm/Tests/Door.json");

    GraphLoader::Result missing = GraphLoader::Load("Fsm/Tests/NoSuchGraph");
    EXPECT_EQ(missing.status, GraphLoader::Status::Missing);
    EXPECT_EQ(missing.error, "no state-machine graph at \"Fsm/Tests/NoSuchGraph\"");
    EXPECT_FALSE(GraphLoader::Exists("Fsm/Tests/NoSuchGraph"));
    // A path that would leave the data folder finds nothing.
    EXPECT_EQ(GraphLoader::Load("../Data/Fsm/Tests/Door").status, GraphLoader::Status::Missing);

    GraphLoader::Result bad = GraphLoader::Load("Fsm/Tests/BadJson");
    EXPECT_EQ(bad.status, GraphLoader::Status::Refused);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check and the column number is left open.
    EXPECT_EQ(bad.error.rfind("Fsm/Tests/BadJson.json: parse error at line 3, column", 0), 0u) << bad.error;
}

TEST_F(GraphLoaderTest, ARefusedGraphLeavesTheComponentWithoutAMachineAndTheGameGoesOn) {
    auto& object = world.CreateObject("Client");
    auto& runtime = object.AddComponent<MachineComponent>();
    LogCapture log;
    EXPECT_FALSE(runtime.Load("Fsm/Tests/BadJson"));
    EXPECT_EQ(runtime.machine(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("#Fsm# Fsm/Tests/BadJson.json: parse error at line 3", LogType::Error));
    // Frames without a machine: the component's graph path is empty, so machine() stays nullptr
    // and Update does nothing.
    world.Run(3);

    EXPECT_TRUE(runtime.Load("Fsm/Tests/Door"));
    ASSERT_NE(runtime.machine(), nullptr);
    // machine() has made the object the owner by now, so the name is the object's and not the
    // graph's file.
    EXPECT_EQ(runtime.machine()->name(), "Client");
}

TEST_F(GraphLoaderTest, AnAsynchronousLoadCompletesOnALaterFrame) {
    auto pending = GraphLoader::LoadAsync(world, "Fsm/Tests/Door");
    EXPECT_FALSE(pending.IsCompleted());
    world.Step();
    ASSERT_TRUE(pending.IsSucceeded());
    EXPECT_EQ(pending.Result().status, GraphLoader::Status::Loaded);

    // Asked for during a frame, it completes on the next one.
    Platform::Async::Task<GraphLoader::Result> duringFrame;
    int asked = world.AddFrameHandler([&] {
        // The handler can run on more than one frame; the validity check keeps it to a single
        // load.
        if (!duringFrame.IsValid()) duringFrame = GraphLoader::LoadAsync(world, "Fsm/Tests/NoSuchGraph");
    });
    world.Step();
    world.RemoveFrameHandler(asked);
    EXPECT_FALSE(duringFrame.IsCompleted());
    world.Step();
    ASSERT_TRUE(duringFrame.IsSucceeded());
    EXPECT_EQ(duringFrame.Result().status, GraphLoader::Status::Missing);

    auto& object = world.CreateObject("Door");
    auto& runtime = object.AddComponent<MachineComponent>();
    auto loaded = runtime.LoadAsync("Fsm/Tests/Door");
    // LoadAsync does not fill in the component's graph path, so this call has nothing to load by
    // itself and leaves the pending load alone.
    EXPECT_EQ(runtime.machine(), nullptr);
    world.Step();
    ASSERT_TRUE(loaded.IsSucceeded());
    EXPECT_TRUE(loaded.Result());
    EXPECT_NE(runtime.machine(), nullptr);

    // The component went before the load completed: nothing is touched, and the task says no machine.
    auto& gone = world.CreateObject("Gone");
    // The task is held by the test, so its result can still be read once the component is gone.
    auto late = gone.AddComponent<MachineComponent>().LoadAsync("Fsm/Tests/Door");
    world.DestroyImmediate(gone);
    world.Step();
    ASSERT_TRUE(late.IsSucceeded());
    EXPECT_FALSE(late.Result());
}

TEST_F(GraphLoaderTest, AComponentUpdatesItsMachineEachFrameUnlessUpdatedByHand) {
    auto& object = world.CreateObject("Door");
    auto& runtime = object.AddComponent<MachineComponent>(GraphLoader::LoadOrLog("Fsm/Tests/Door"));
    runtime.machine()->Enable();
    world.Step(); // enters the start state
    world.Step();
    // The entering frame runs no updates, so two frames give two entries and then one update for
    // each action.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter:lock", "enter:light", "update:lock", "update:light"}));

    Journal().clear();
    runtime.SetManualUpdate(true);
    world.Run(2);
    EXPECT_TRUE(Journal().empty());

    runtime.SetManualUpdate(false);
    world.Step();
    // No enter lines: the machine kept its state while paused and goes on from there.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update:lock", "update:light"}));

    // A copy runs a machine of its own.
    auto& copy = world.Instantiate(object);
    auto* copied = copy.GetComponent<MachineComponent>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->machine(), nullptr);
    EXPECT_NE(copied->machine(), runtime.machine());
    // The original is enabled at this point, but a copy takes over the graph and not the running
    // state.
    EXPECT_FALSE(copied->machine()->IsEnabled());
}

} // namespace
