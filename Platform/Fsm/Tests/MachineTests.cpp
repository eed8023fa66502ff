#include "Platform/Fsm/Machine.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/GraphLoader.h"
#include "Platform/Fsm/GraphReader.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/Fsm/Tests/ProbeActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::World;
using Platform::Fsm::GraphLoader;
using Platform::Fsm::GraphReader;
using Platform::Fsm::Machine;
using Platform::Fsm::Testing::Journal;
using Platform::Fsm::Testing::Latch;
using Strings = std::vector<std::string>;

class MachineTest : public ::testing::Test {
protected:
    MachineTest() {
        Platform::Fsm::Testing::RegisterProbeActions();
        Journal().clear();
        Latch::Latest() = nullptr;
    }

    std::unique_ptr<Machine> Make(const char* path) {
        auto graph = GraphLoader::LoadOrLog(path);
        if (!graph) return nullptr;
        auto machine = std::make_unique<Machine>(graph);
        machine->SetClock(&world.time());
        return machine;
    }
    // Enabled and entered into its start state.
    std::unique_ptr<Machine> Started(const char* path) {
        auto machine = Make(path);
        machine->Enable();
        machine->Update();
        return machine;
    }
    Strings TakeJournal() {
        Strings taken = Journal();
        Journal().clear();
        return taken;
    }

    World world;
};

TEST_F(MachineTest, EventsChangeStatesRunningExitsThenEntriesInOrder) {
    auto door = Started("Fsm/Tests/Door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->currentStateName(), "Closed");
    EXPECT_EQ(TakeJournal(), (Strings{"enter:lock", "enter:light"}));

    door->SendEvent("OPEN");
    EXPECT_EQ(door->currentStateName(), "Open");
    EXPECT_EQ(TakeJournal(), (Strings{"exit:lock", "exit:light", "enter:open"}));

    door->SendEvent("OPEN"); // the open state has no transition for it
    door->SendEvent("UNHEARD");
    EXPECT_EQ(door->currentStateName(), "Open");
    EXPECT_TRUE(TakeJournal().empty());

    door->SendEvent("RESET"); // global
    EXPECT_EQ(door->currentStateName(), "Closed");
    EXPECT_EQ(TakeJournal(), (Strings{"exit:open", "enter:lock", "enter:light"}));

    door->Update();
    EXPECT_EQ(TakeJournal(), (Strings{"update:lock", "update:light"}));
}

TEST_F(MachineTest, EnablingStartsOnTheNextUpdateAndDisablingLeavesTheState) {
    auto door = Make("Fsm/Tests/Door");
    door->SendEvent("OPEN"); // not running: ignored, and it does not start it
    door->Update();
    EXPECT_FALSE(door->IsStarted());
    EXPECT_TRUE(TakeJournal().empty());

    door->Enable();
    EXPECT_EQ(door->currentState(), -1);
    door->Update();
    EXPECT_EQ(TakeJournal(), (Strings{"enter:lock", "enter:light"}));
    door->SendEvent("OPEN");
    door->Enable(); // already enabled: no restart
    EXPECT_EQ(door->currentStateName(), "Open");
    TakeJournal();

    door->Disable();
    EXPECT_EQ(TakeJournal(), (Strings{"exit:open"}));
    door->SendEvent("CLOSE");
    door->Update();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(door->IsEnabled());

    door->Enable(); // back at the start state, not where it was
    door->Update();
    EXPECT_EQ(door->currentStateName(), "Closed");

    // An event that reaches a machine enabled but not yet started enters the start state first.
    door->Disable();
    door->Enable();
    TakeJournal();
    door->SendEvent("OPEN");
    EXPECT_EQ(TakeJournal(), (Strings{"enter:lock", "enter:light", "exit:lock", "exit:light", "enter:open"}));
}

TEST_F(MachineTest, FinishedFollowsWhenEveryActionOfTheStateHasFinished) {
    auto machine = Started("Fsm/Tests/Finish");
    EXPECT_EQ(machine->currentStateName(), "Both"); // "quick" finished, "slow" not yet
    machine->Update();
    EXPECT_EQ(machine->currentStateName(), "Both");
    TakeJournal();
    machine->Update(); // "slow" finishes on its second update
    EXPECT_EQ(machine->currentStateName(), "Pause");
    EXPECT_EQ(TakeJournal(), (Strings{"update:slow", "exit:quick", "exit:slow"}));

    // The wait counts game time: 0.5 s at 60 frames per second.
    int frames = 0;
    while (machine->currentStateName() == "Pause" && frames < 100) {
        world.Step();
        machine->Update();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    // A state without actions is finished at once: "Empty" passed straight on to "Latched".
    EXPECT_EQ(machine->currentStateName(), "Latched");

    // A finish that comes later, from outside any call of the machine, is handled at once.
    ASSERT_NE(Latch::Latest(), nullptr);
    TakeJournal();
    Latch::Latest()->Finish();
    EXPECT_EQ(machine->currentStateName(), "End");
    EXPECT_EQ(TakeJournal(), (Strings{"exit:latch", "enter:end"}));
}

TEST_F(MachineTest, AnEventAnActionSendsToItsOwnMachineWaitsUntilTheActionReturns) {
    auto machine = Started("Fsm/Tests/Queue");
    // "Store" sent FOUND before storing: the transition came after, so "Go" saw the stored id, and the action
    // after "Store" in "Find" was never entered. In "Go", an event that leads nowhere lets the rest enter.
    EXPECT_EQ(machine->currentStateName(), "Go");
    EXPECT_EQ(*machine->Find<std::string>("ZoneId"), "OFFICE_01");
    EXPECT_EQ(TakeJournal(), (Strings{"seen:OFFICE_01", "enter:ignored", "enter:after"}));

    // An event sent during a transition (here by an exit) waits until the transition is done.
    machine->SendEvent("LEAVE");
    TakeJournal();
    machine->SendEvent("AWAY");
    EXPECT_EQ(TakeJournal(),
              (Strings{"exit:leave", "enter:away", "exit:away", "seen:OFFICE_01", "enter:ignored", "enter:after"}));
    EXPECT_EQ(machine->currentStateName(), "Go");

    // From a callback outside any call of the machine, the action's event is handled at once.
    auto latched = Started("Fsm/Tests/Finish");
    for (int i = 0; i < 40 && latched->currentStateName() != "Latched"; ++i) {
        world.Step();
        latched->Update();
    }
    ASSERT_NE(Latch::Latest(), nullptr);
    Latch::Latest()->Send("SKIP");
    EXPECT_EQ(latched->currentStateName(), "End");
}

TEST_F(MachineTest, AnEndlessChainOfEventsStopsAtTheBoundWithAnError) {
    for (const char* start : {"GO", "SPIN"}) {
        SCOPED_TRACE(start);
        auto machine = Started("Fsm/Tests/Loop");
        LogCapture log;
        machine->SendEvent(start);
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_TRUE(log.Contains("more than 1000 events in one call"))
            << (log.Messages().empty() ? "" : log.Messages()[0].message);
        EXPECT_TRUE(log.Contains("Fsm/Tests/Loop.json"));
        // The machine goes on: it still runs and hears the next event.
        EXPECT_TRUE(machine->IsEnabled());
        machine->SendEvent("STOP");
        EXPECT_EQ(machine->currentStateName(), "Rest");
    }
}

TEST_F(MachineTest, AFailingActionIsLoggedAndADisableFromInsideTakesEffectWhenTheActionReturns) {
    LogCapture log;
    auto machine = Started("Fsm/Tests/Faults");
    EXPECT_TRUE(log.Contains("probe failure", LogType::Exception));
    EXPECT_EQ(TakeJournal(), (Strings{"enter:after throw"}));

    machine->SendEvent("HALT");
    // Disabled at once, left when the action returned; the action after it never entered.
    EXPECT_EQ(TakeJournal(), (Strings{"exit:after throw", "enter:disable", "disabled", "exit:disable"}));
    EXPECT_FALSE(machine->IsEnabled());
    EXPECT_EQ(machine->currentState(), -1);
}

// Whichever way a seated person's machine goes, the seat its state holds is given back.
TEST_F(MachineTest, EveryWayOutOfAStateThatHoldsASlotFreesIt) {
    using Platform::Fsm::MachineComponent;
    using Platform::Fsm::Testing::FreeSlots;
    struct Case {
        const char* way;
        std::function<void(World&, Platform::Engine::SceneObject&, MachineComponent&)> leave;
    };
    const std::vector<Case> cases{
        {"disabled", [](World&, auto&, MachineComponent& c) { c.machine()->Disable(); }},
        {"graph replaced", [](World&, auto&, MachineComponent& c) { c.SetGraph(nullptr); }},
        {"component destroyed",
         [](World& w, auto&, MachineComponent& c) {
             w.Destroy(c);
             w.Step();
         }},
        {"object destroyed",
         [](World& w, Platform::Engine::SceneObject& o, auto&) {
             w.Destroy(o);
             w.Step();
         }},
        {"object destroyed at once", [](World& w, Platform::Engine::SceneObject& o, auto&) { w.DestroyImmediate(o); }},
        {"parent destroyed",
         [](World& w, Platform::Engine::SceneObject& o, auto&) { w.DestroyImmediate(*o.parent()); }},
    };
    for (const Case& c : cases) {
        FreeSlots() = 1;
        auto& parent = world.CreateObject("Office");
        Platform::Engine::Ref<Platform::Engine::SceneObject> office(&parent);
        auto& person = world.CreateObject("Client", &parent);
        auto& runtime = person.AddComponent<MachineComponent>(GraphLoader::LoadOrLog("Fsm/Tests/Seat"));
        runtime.SetManualUpdate(true);
        runtime.machine()->Enable();
        runtime.machine()->Update();
        runtime.machine()->SendEvent("ARRIVED");
        ASSERT_EQ(FreeSlots(), 0) << c.way;
        TakeJournal();
        c.leave(world, person, runtime);
        EXPECT_EQ(FreeSlots(), 1) << c.way;
        EXPECT_EQ(TakeJournal(), Strings{"exit:seated"}) << c.way;
        if (Platform::Engine::SceneObject* left = office.Get()) world.DestroyImmediate(*left);
    }
    // A machine made and destroyed without a component.
    FreeSlots() = 1;
    auto seat = Started("Fsm/Tests/Seat");
    seat->SendEvent("ARRIVED");
    seat.reset();
    EXPECT_EQ(FreeSlots(), 1);
}

TEST_F(MachineTest, VariablesAreReadAndWrittenByNameAndType) {
    auto machine = Started("Fsm/Tests/Variables");
    ASSERT_TRUE(machine);
    EXPECT_EQ(*machine->Find<float>("Speed"), 2.5f);
    EXPECT_EQ(*machine->Find<std::int32_t>("Count"), 0);
    EXPECT_TRUE(*machine->Find<bool>("Flag"));
    EXPECT_EQ(*machine->Find<std::string>("Name"), "$5"); // "$$5" is the text "$5", written by the start state
    EXPECT_EQ(*machine->Find<glm::vec2>("Aim"), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(*machine->Find<glm::vec3>("Spot"), glm::vec3(1.0f, 2.0f, 3.0f));
    const glm::quat turn = *machine->Find<glm::quat>("Turn"); // written x, y, z, w
    EXPECT_FLOAT_EQ(turn.y, 0.6f);
    EXPECT_FLOAT_EQ(turn.w, 0.8f);
    EXPECT_EQ(*machine->Find<glm::quat>("Facing"), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(machine->Find<Platform::Fsm::ObjectRef>("Target")->Get(), nullptr);
    EXPECT_EQ(*machine->Find<std::vector<std::string>>("Names"), (Strings{"a", "b"}));
    EXPECT_TRUE(machine->Find<std::vector<std::int32_t>>("Empty")->empty());

    // Another type or another name finds nothing.
    EXPECT_EQ(machine->Find<std::int32_t>("Speed"), nullptr);
    EXPECT_EQ(machine->Find<float>("speed"), nullptr);
    EXPECT_EQ(machine->Find<float>("//Note"), nullptr);

    *machine->Find<std::int32_t>("Count") = 7;
    EXPECT_EQ(*machine->Find<std::int32_t>("Count"), 7);
    // Two machines of one graph have their own variables.
    auto other = Started("Fsm/Tests/Variables");
    EXPECT_EQ(*other->Find<std::int32_t>("Count"), 0);
}

// Actions without an update hook (the latches) are passed over, and the idle state they leave does not keep
// the updates from the actions of the next state entered, or of the same state entered again.
TEST_F(MachineTest, UpdatesReachEveryStateEnteredAfterAStateWithNothingToUpdate) {
    GraphReader::Result read = GraphReader::Read(R"({
      "start": "Idle",
      "states": {
        "Idle": {"actions": {"action": "Latch"}, "on": {"GO": "Busy"}},
        "Busy": {"actions": [{"action": "Latch"}, {"action": "Probe", "label": "busy"}], "on": {"BACK": "Idle"}}
      }
    })",
                                                 "T.json");
    ASSERT_TRUE(read.graph) << read.error;
    Machine machine(read.graph);
    machine.Enable();
    const auto updatesIn = [&](const char* event) {
        if (*event) machine.SendEvent(event);
        TakeJournal();
        machine.Update();
        machine.Update();
        return TakeJournal();
    };
    const Strings none;
    const Strings twice{"update:busy", "update:busy"};
    const Strings started{"enter:latch"}; // the first update enters the start state
    EXPECT_EQ(updatesIn(""), started);
    EXPECT_EQ(updatesIn("GO"), twice);
    EXPECT_EQ(updatesIn("BACK"), none);
    EXPECT_EQ(updatesIn("GO"), twice);
    EXPECT_EQ(machine.currentStateName(), "Busy");

    machine.Disable();
    machine.Enable();
    EXPECT_EQ(updatesIn(""), started);
    EXPECT_EQ(machine.currentStateName(), "Idle");
    EXPECT_EQ(updatesIn("GO"), twice);
}

} // namespace
