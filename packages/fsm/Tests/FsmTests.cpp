/*
 * Checks how a tree of Fsm components finds its machines and shares out ticks, events and
 * variables. Each test starts from the same four nodes, a root with a and b below it and a1 below
 * a, and calls Initialize on the root to build the child lists. Ticks and events are then given to
 * the root, and the counters "ticks" and "pings" in each node's graph show which machine they
 * reached. Freshly enabled machines spend their first tick on entering the start state, so the
 * counts are one lower than the ticks given.
 */
#include "packages/fsm/Runtime/Fsm.h"

#include "packages/fsm/Tests/HierarchyActions.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/GraphLoader.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Platform::Fsm::GraphLoader;
using Platform::Fsm::MachineComponent;
using Tamsel::Fsm::Fsm;
using Tamsel::Fsm::Testing::Journal;

class FsmTest : public ::testing::Test {
protected:
    // The new object hangs below the parent's object, or at the top of the world without a parent.
    // That scene tree is all the Fsm gets here; parent and children are set by Initialize.
    Fsm& Node(const char* name, Fsm* parent = nullptr, const char* graph = "Fsm/Tests/Node") {
        SceneObject& object = world.CreateObject(name, parent ? &parent->gameObject() : nullptr);
        object.AddComponent<MachineComponent>(GraphLoader::LoadOrLog(graph));
        return object.AddComponent<Fsm>();
    }
    // The found pointer is used unchecked, so this is only for a machine that is present and whose
    // graph has the variable. "Fsm/Tests/Plain" has no "ticks".
    static int Ticks(const Fsm& m) { return *m.RuntimeMachine()->Find<std::int32_t>("ticks"); }
    static int Pings(const Fsm& m) { return *m.RuntimeMachine()->Find<std::int32_t>("pings"); }

    Tamsel::Fsm::Testing::Registration registration; // first
    World world;
    // root
    //   a
    //     a1
    //   b
    Fsm& root = Node("root");
    Fsm& a = Node("a", &root);
    Fsm& a1 = Node("a1", &a);
    Fsm& b = Node("b", &root);
};

TEST_F(FsmTest, InitializeFindsTheMachinesBelowDepthFirstAndLeavesThemAllDisabled) {
    a1.gameObject().SetActive(false); // inactive objects count too
    root.Initialize();
    EXPECT_EQ(root.Children(), (std::vector<Fsm*>{&a, &a1, &b}));
    EXPECT_EQ(a.Children(), (std::vector<Fsm*>{&a1}));
    EXPECT_EQ(a1.Parent(), &a);
    EXPECT_EQ(a.Parent(), &root);
    EXPECT_EQ(root.Parent(), nullptr);
    for (Fsm* m : {&root, &a, &a1, &b}) {
        EXPECT_FALSE(m->IsEnabled()) << m->Name();
        // With manual update on, a machine advances through the root's Tick and not by itself as
        // well.
        EXPECT_TRUE(m->gameObject().GetComponent<MachineComponent>()->manualUpdate());
    }
    EXPECT_EQ(root.FsmEnabled(), "Main");
}

TEST_F(FsmTest, OnlyTheDeepestEnabledMachineIsTickedAndHearsEvents) {
    root.Initialize();
    root.Enable();
    root.Tick(0.016f); // enters the start state
    root.Tick(0.016f);
    root.SendEvent("PING");
    EXPECT_EQ(Ticks(root), 1);
    EXPECT_EQ(Pings(root), 1);

    a.Enable();
    a1.Enable();
    // Names the enabled machine directly below, although the ticks go on to a1.
    EXPECT_EQ(root.FsmEnabled(), "a");
    for (int i = 0; i < 3; ++i) root.Tick(0.016f);
    root.SendEvent("PING");
    // Three ticks reach a1: one enters the start state and two are counted. a is enabled too but
    // gets none of them.
    EXPECT_EQ(Ticks(a1), 2);
    EXPECT_EQ(Pings(a1), 1);
    EXPECT_EQ(Ticks(a), 0);
    EXPECT_EQ(Ticks(root), 1); // its ancestors do not advance
    EXPECT_EQ(Pings(root), 1);

    // Two enabled below: the one earlier in the list takes them.
    a1.Disable();
    a.Disable();
    a.Enable();
    b.Enable();
    root.SendEvent("PING");
    EXPECT_EQ(Pings(a), 1);
    EXPECT_EQ(Pings(b), 0);
}

// The machine a tick reaches follows every change below between ticks, however it is made: through the machines,
// on their runtime machines directly, by a machine replaced or gone.
TEST_F(FsmTest, TicksReachTheFirstEnabledMachineBelowAsItChangesBetweenTicks) {
    root.Initialize();
    root.Enable();
    // The steps build on one another: each change is made to the tree as the one before left it,
    // so their order matters. "advances" is the one machine whose count must rise.
    struct Step {
        const char* change;
        std::function<void()> make;
        Fsm* advances;
    };
    // For example, b stays enabled from the second step on. It gets nothing while a is enabled,
    // and takes the ticks again as soon as "a disabled" is made.
    const std::vector<Step> steps = {
        {"nothing enabled below", [] {}, &root},
        {"b enabled", [&] { b.Enable(); }, &b},
        {"a, earlier, enabled on its runtime", [&] { a.RuntimeMachine()->Enable(); }, &a},
        {"a1 enabled below a", [&] { a1.Enable(); }, &a1},
        {"a1 disabled on its runtime", [&] { a1.RuntimeMachine()->Disable(); }, &a},
        {"a disabled", [&] { a.Disable(); }, &b},
        {"b's machine replaced by a new, disabled one",
         [&] { b.gameObject().GetComponent<MachineComponent>()->SetGraph(GraphLoader::LoadOrLog("Fsm/Tests/Node")); },
         &root},
        {"the new one enabled", [&] { b.RuntimeMachine()->Enable(); }, &b},
        {"b's machine gone",
         [&] {
             world.Destroy(*b.gameObject().GetComponent<MachineComponent>());
             // Destroying takes effect with the step, after which b has no runtime machine.
             world.Step();
         },
         &root},
    };
    for (const Step& step : steps) {
        step.make();
        // Read after the change, because a replaced machine brings its own variables and a count
        // from before would belong to the old one.
        std::vector<int> before;
        for (Fsm* m : {&root, &a, &a1}) before.push_back(Ticks(*m));
        // b is kept out of the loops since its runtime machine is null after the last step.
        const int bBefore = b.RuntimeMachine() ? Ticks(b) : 0;
        // Three ticks, because the first may go on entering the start state; the rest are sure to
        // be counted.
        for (int i = 0; i < 3; ++i) root.Tick(0.016f);
        std::size_t k = 0;
        // k moves through "before" along with the loop, as EXPECT_EQ evaluates its arguments once.
        // Comparing the two truth values catches both an idle machine that moved and the expected
        // one standing still.
        for (Fsm* m : {&root, &a, &a1})
            EXPECT_EQ(Ticks(*m) > before[k++], m == step.advances) << step.change << ": " << m->Name();
        if (b.RuntimeMachine()) {
            EXPECT_EQ(Ticks(b) > bBefore, &b == step.advances) << step.change << ": b";
        }
    }
}

// A machine whose Fsm component is destroyed, its runtime component left in place, is no longer ticked.
TEST_F(FsmTest, TicksPassOverAMachineWhoseComponentIsGoneThoughItsRuntimeStays) {
    root.Initialize();
    root.Enable();
    a.Enable();
    b.Enable();
    // Taken while a is alive: after the step below a is gone, and its count can be read only
    // through this component.
    MachineComponent& aRuntime = *a.gameObject().GetComponent<MachineComponent>();
    for (int i = 0; i < 3; ++i) root.Tick(0.016f);
    // a comes first in the list, so b is enabled but gets nothing until a is gone.
    EXPECT_EQ(Ticks(b), 0);

    world.Destroy(a);
    world.Step();
    const int aTicks = *aRuntime.machine()->Find<std::int32_t>("ticks");
    EXPECT_GT(aTicks, 0);
    for (int i = 0; i < 3; ++i) root.Tick(0.016f);
    EXPECT_EQ(*aRuntime.machine()->Find<std::int32_t>("ticks"), aTicks);
    EXPECT_GT(Ticks(b), 0);
}

// The root is initialised but never enabled in the first part. Its Tick then reaches nothing, not
// even the enabled b, while SendEvent goes down regardless.
TEST_F(FsmTest, ADisabledMachineIsNotTickedButEventsStillDescend) {
    root.Initialize();
    b.Enable();
    root.Tick(0.016f);
    root.Tick(0.016f);
    EXPECT_FALSE(b.RuntimeMachine()->IsStarted());

    root.SendEvent("PING");
    EXPECT_EQ(Pings(b), 1);
    // With nothing enabled below, the event reaches the disabled machine's own runtime, which ignores it.
    b.Disable();
    root.SendEvent("PING");
    EXPECT_FALSE(root.RuntimeMachine()->IsStarted());

    // Disabling a machine disables every enabled machine below it.
    root.Enable();
    a.Enable();
    a1.Enable();
    // b was already disabled above, so it is a and a1 that show the call going down two levels.
    root.Disable();
    for (Fsm* m : {&root, &a, &a1, &b}) EXPECT_FALSE(m->IsEnabled()) << m->Name();
}

TEST_F(FsmTest, TypedVariablesLogANameTheGraphLacks) {
    // Added before Initialize, so the root's list includes it and SetGlobalInt reaches it.
    Fsm& plain = Node("plain", &root, "Fsm/Tests/Plain");
    root.Initialize();
    LogCapture log;
    root.SetGlobalInt("ticks", 5);
    EXPECT_EQ(Ticks(root), 5);
    EXPECT_EQ(Ticks(a1), 5);
    EXPECT_EQ(Ticks(b), 5);
    // One error for five machines: the other four have the variable, and a missing one does not
    // stop the value from reaching the rest.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("Fsm plain has no variable named ticks", LogType::Error));

    log.Clear();
    EXPECT_EQ(root.GetString("Nope"), "");
    EXPECT_EQ(root.GetInt("Label"), 0); // a variable of another type is as good as none
    EXPECT_FALSE(plain.GetBool("Flag"));
    EXPECT_EQ(plain.GetFloat("Speed"), 0.0f);
    root.SetString("Nope", "x");
    // Four reads and one write, one message each. The reads give the type's zero value: an empty
    // string, 0, false and 0.0.
    EXPECT_EQ(log.Messages().size(), 5u);
    EXPECT_EQ(log.Messages()[0].message, "Fsm root has no variable named Nope");

    log.Clear();
    // These three setters pass over a missing name in silence, unlike the typed ones above.
    root.SetVector3("Nope", 1, 2, 3);
    root.SetQuaternion("Nope", 0, 0, 0, 1);
    root.SetSceneObject("Nope", &a.gameObject());
    EXPECT_TRUE(log.Messages().empty());

    root.SetString("Label", "front desk");
    EXPECT_EQ(root.GetString("Label"), "front desk");
    // SetString changes the root's own variable only; it does not go down the tree as SetGlobalInt
    // does.
    EXPECT_EQ(a.GetString("Label"), "");
}

TEST_F(FsmTest, TheContainerInjectsTheGraphsActionsAtInitialisation) {
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Fsm::Testing::Greeter>().AsSingle();
    Fsm& greeter = Node("greeter", nullptr, "Fsm/Tests/Injected");
    // Comes before Initialize, at which the graph's actions get their services.
    Platform::DI::SceneInjection::InjectGameObject(container, greeter.gameObject());
    greeter.Initialize();
    greeter.Enable();
    greeter.Tick(0.016f);

    // The same graph, but never given to a container: Greet keeps its null pointer and writes "no
    // greeter".
    Fsm& alone = Node("alone", nullptr, "Fsm/Tests/Injected");
    alone.Initialize();
    alone.Enable();
    alone.Tick(0.016f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hello", "no greeter"}));
}

TEST_F(FsmTest, ASceneMachineKeepsTheChildrenItFoundFirstUntilAskedToLookAgain) {
    root.Initialize();
    Fsm& late = Node("late", &root);
    root.Initialize();
    // Still a, a1 and b: the second Initialize does not search again, so an object added later
    // needs SetReferences, which puts it last, after its older sibling b.
    EXPECT_EQ(root.Children().size(), 3u);
    root.SetReferences();
    EXPECT_EQ(root.Children(), (std::vector<Fsm*>{&a, &a1, &b, &late}));
}

} // namespace
