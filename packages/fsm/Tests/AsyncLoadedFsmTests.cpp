/*
 * Runs a person's AsyncLoadedFsm in a World and checks the sub-machines it makes from templates
 * under "Fsm/Tests/Sub". EnableSubFsm takes a short name such as "Walk" and goes through the
 * machine's SubFSMLoader, which keeps the made instances by that name; the tests compare those
 * instances with the machine's Children and with the scene objects below it. Ticks and events
 * enter at the root and travel down to the enabled machine. A machine must be initialised before
 * it is enabled or asked for its loader. Objects destroyed and loads requested take effect with
 * World::Step, so tests step the world before they look.
 */
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"

#include "packages/fsm/Runtime/FsmTemplates.h"
#include "packages/fsm/Runtime/SubFSMLoader.h"
#include "packages/fsm/Tests/HierarchyActions.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/GraphLoader.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <gtest/gtest.h>

namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Platform::Fsm::GraphLoader;
using Platform::Fsm::MachineComponent;
using Tamsel::Fsm::AsyncLoadedFsm;
using Tamsel::Fsm::SubFSMLoader;
using Tamsel::Fsm::Testing::Journal;

// The person's controller as the machines see it: any object.
class Controller final : public Platform::Object {};

class AsyncLoadedFsmTest : public ::testing::Test {
protected:
    Tamsel::Fsm::Testing::Registration registration; // first

    // Returned without Initialize, so that a test can still inject or set references first. Folder
    // and prefix have to be set before Initialize; with these values "Walk" means the template
    // "Fsm/Tests/Sub/Sub_Walk".
    AsyncLoadedFsm& Person(const char* folder = "Fsm/Tests/Sub") {
        SceneObject& object = world.CreateObject("Person");
        object.AddComponent<MachineComponent>(GraphLoader::LoadOrLog("Fsm/Tests/Person"));
        auto& machine = object.AddComponent<AsyncLoadedFsm>();
        machine.folderPath = folder;
        machine.prefix = "Sub_";
        return machine;
    }
    // Initialised, given the controller, enabled and in its start state, which enabled "Walk".
    AsyncLoadedFsm& Walking() {
        AsyncLoadedFsm& person = Person();
        person.Initialize();
        // The controller is given before the tick, because that tick makes "Walk" and the tests
        // expect it to hold this controller from the start.
        person.SetReferences(&controller);
        person.Enable();
        person.Tick(0.016f);
        return person;
    }
    // The key is the short name without the prefix, "Walk" and not "Sub_Walk". The count is asked
    // first so that a name not held gives null and is never indexed.
    static AsyncLoadedFsm* Sub(AsyncLoadedFsm& machine, const std::string& name) {
        return machine.fsmLoader()->InstancesInScene().count(name) ? machine.fsmLoader()->InstancesInScene()[name].Get()
                                                                   : nullptr;
    }
    static std::string State(const AsyncLoadedFsm& machine) {
        return std::string(machine.RuntimeMachine()->currentStateName());
    }

    World world;
    Controller controller;
};

// The journal is empty when the test starts, so the single "enter:done" at the end also proves
// that the root's last state was entered just once.
TEST_F(AsyncLoadedFsmTest, EntersASubMachineByNameAndComesBackWhenItReturns) {
    AsyncLoadedFsm& person = Walking();
    AsyncLoadedFsm* walk = Sub(person, "Walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Name(), "Sub_Walk"); // named like its template
    EXPECT_EQ(&walk->gameObject().parent()->template GetComponent<AsyncLoadedFsm>()->gameObject(),
              &person.gameObject());
    EXPECT_TRUE(walk->gameObject().activeSelf());
    EXPECT_TRUE(walk->IsEnabled());
    EXPECT_EQ(walk->controller, &controller);
    EXPECT_EQ(walk->Parent(), &person);
    // FsmEnabled gives the name of the scene object, prefix included, unlike the loader's key. It
    // goes back to "Main" when nothing below is enabled.
    EXPECT_EQ(person.FsmEnabled(), "Sub_Walk");

    person.Tick(0.016f); // the sub-machine enters its start state
    person.Tick(0.016f);
    // Of the two ticks the first only enters the start state, so one is counted. The root stays in
    // "Selector" because both ticks went past it to "Walk".
    EXPECT_EQ(walk->GetInt("ticks"), 1);
    EXPECT_EQ(State(person), "Selector");

    // The sub-machine disables itself and tells the root, which the event now reaches.
    person.SendEvent("ARRIVED");
    // ReturnToParent disables its machine before it calls the root. In the other order the root
    // would still find "Walk" enabled and pass "RETURN_TO_PARENT" back down to it instead of
    // hearing it itself.
    EXPECT_FALSE(walk->IsEnabled());
    EXPECT_EQ(walk->RuntimeMachine()->currentState(), -1);
    EXPECT_EQ(State(person), "Done");
    EXPECT_EQ(person.FsmEnabled(), "Main");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter:done"}));
}

// No tick follows Walking() here: "Walk" and "Deep" take their events although they are enabled
// and not yet ticked.
TEST_F(AsyncLoadedFsmTest, EventsReachTheDeepestEnabledMachineOfThreeLevels) {
    AsyncLoadedFsm& person = Walking();
    AsyncLoadedFsm* walk = Sub(person, "Walk");
    person.SendEvent("DEEPER"); // "Walk" enables its own sub-machine "Deep"
    AsyncLoadedFsm* deep = Sub(*walk, "Deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->Parent(), walk);

    // Sent to the root, both events pass "Selector" and "Deeper" without moving either and are
    // counted in "Deep".
    person.SendEvent("PING");
    person.SendEvent("PING");
    EXPECT_EQ(deep->GetInt("pings"), 2);
    EXPECT_EQ(State(*walk), "Deeper");
    EXPECT_EQ(State(person), "Selector");

    // "Deep" returns: the root passes the event to "Walk", whose own machine now hears it.
    person.SendEvent("UP");
    EXPECT_FALSE(deep->IsEnabled());
    EXPECT_EQ(State(*walk), "Walking");
    // "Walk" is still enabled when the returning event comes down from the root, so it stops there
    // and the root keeps its state.
    EXPECT_EQ(State(person), "Selector");
}

// EnableSubFsm is called on a machine that is initialised but not enabled, which is enough to make
// and enable a sub-machine.
TEST_F(AsyncLoadedFsmTest, ASubMachineIsMadeOnceAndEnabledAgainWithTheCurrentController) {
    AsyncLoadedFsm& person = Person();
    person.Initialize();
    person.SetReferences(&controller);
    person.EnableSubFsm("Recorded");
    // The cast succeeds only if the template's machine class was used to make the component; a
    // plain AsyncLoadedFsm would give null here.
    auto* recorded = dynamic_cast<Tamsel::Fsm::Testing::RecordingFsm*>(Sub(person, "Recorded"));
    ASSERT_NE(recorded, nullptr);
    EXPECT_FALSE(recorded->RuntimeMachine()->graph().settings().empty());
    EXPECT_FALSE(recorded->isManualUpdate); // from the template's settings

    Controller next;
    recorded->Disable();
    person.SetReferences(&next);
    person.EnableSubFsm("Recorded");
    // The same pointer, one child and one scene object together show that the second call made no
    // second copy that was then dropped.
    EXPECT_EQ(Sub(person, "Recorded"), recorded);
    EXPECT_EQ(person.Children().size(), 1u);
    EXPECT_EQ(person.gameObject().children().size(), 1u);
    // One hand-over came with the first enabling and one with the second round. A controller
    // passed on twice in a round would make this 3.
    EXPECT_EQ(recorded->references, 2);
    EXPECT_EQ(recorded->controller, &next);
    EXPECT_TRUE(recorded->IsEnabled());
}

TEST_F(AsyncLoadedFsmTest, ANameWithoutTemplateChangesNothing) {
    AsyncLoadedFsm& person = Walking();
    // Captured only after Walking(), so messages from the set-up are not counted.
    LogCapture log;
    person.EnableSubFsm("Nope");
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].message, "#Fsm# no sub-machine template at \"Fsm/Tests/Sub/Sub_Nope\"");
    // The one child is "Walk", which also stays enabled: a name that cannot be loaded must not
    // cost the person its running sub-machine.
    EXPECT_EQ(person.Children().size(), 1u);
    EXPECT_EQ(person.FsmEnabled(), "Sub_Walk");
    EXPECT_FALSE(person.fsmLoader()->Exists("Nope"));
    // "Deep" has no instance below the person, so Exists answers for the template and not for what
    // is already made.
    EXPECT_TRUE(person.fsmLoader()->Exists("Deep"));
}

TEST_F(AsyncLoadedFsmTest, ARefusedTemplateIsLoggedWithItsFileAndPlaceAndChangesNothing) {
    struct Case {
        const char* name;
        const char* error;
    };
    // Texts are compared from their start. "BadSetting" has two faults in one template and expects
    // both in a single message, one to a line.
    const Case cases[] = {
        {"Broken", "#Fsm# Fsm/Tests/Sub/Sub_Broken.json: states.Idle.actions: unknown action \"NoSuchAction\""},
        {"Unknown", "#Fsm# Fsm/Tests/Sub/Sub_Unknown.json: machine.class: unknown machine class \"NoSuchMachine\""},
        {"BadSetting", "#Fsm# Fsm/Tests/Sub/Sub_BadSetting.json: machine.prefix: expected a string\n"
                       "Fsm/Tests/Sub/Sub_BadSetting.json: machine.colour: unknown member"},
        {"Scene", "#Fsm# the template \"Fsm/Tests/Sub/Sub_Scene\" carries no loaded machine"},
    };
    // One person serves all cases in turn, so anything a refused template left among the children
    // would also fail the cases after it.
    AsyncLoadedFsm& person = Walking();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        person.EnableSubFsm(c.name);
        ASSERT_FALSE(log.Messages().empty());
        // rfind with position 0 can match only at the very start, so this is a prefix test; the
        // message may go on after the expected text.
        EXPECT_EQ(log.Messages()[0].message.rfind(c.error, 0), 0u) << log.Messages()[0].message;
        EXPECT_EQ(person.Children().size(), 1u);
        EXPECT_EQ(Sub(person, c.name), nullptr);
    }
    world.Step(); // the copy of the scene machine's template goes at the end of the frame
    EXPECT_EQ(person.gameObject().children().size(), 1u);
    // One more tick after the copy is gone shows that the tree can still be walked without it.
    person.Tick(0.016f);
}

// The slash is added for "a/b" and not doubled for "a/b/"; both give "a/b/p_n".
TEST_F(AsyncLoadedFsmTest, TheTemplatePathHasOneSlashBetweenFolderAndName) {
    for (const char* folder : {"a/b", "a/b/"}) {
        SubFSMLoader loader(folder, "p_", world.CreateObject("Container"), nullptr);
        EXPECT_EQ(loader.GenerateFullTemplatePath("n"), "a/b/p_n");
    }
}

TEST_F(AsyncLoadedFsmTest, ASecondInitializeAdoptsTheSubMachinesMadeMeanwhile) {
    AsyncLoadedFsm& person = Walking();
    AsyncLoadedFsm* walk = Sub(person, "Walk");
    // Dispose leaves the object "Sub_Walk" below the person. The next Initialize finds it there,
    // takes it under the key "Walk" and leaves it disabled.
    person.Dispose();
    person.Initialize();
    EXPECT_EQ(person.Children(), (std::vector<AsyncLoadedFsm*>{walk}));
    EXPECT_EQ(Sub(person, "Walk"), walk);
    EXPECT_FALSE(walk->IsEnabled());
    person.EnableSubFsm("Walk");
    // Still one object: enabling used the adopted machine and loaded no second copy.
    EXPECT_EQ(person.gameObject().children().size(), 1u);

    // Of two objects whose names give the same key, the first is adopted; objects without the prefix are not.
    SceneObject& container = world.CreateObject("Container");
    AsyncLoadedFsm* first = nullptr;
    // Taking "Sub_" out of "Sub_X" and out of "XSub_" leaves "X" both times, while the object "X"
    // has no prefix to take out. The children must exist before the loader, which looks for them
    // when it is constructed.
    for (const char* name : {"Sub_X", "XSub_", "X"}) {
        SceneObject& child = world.CreateObject(name, &container);
        auto& m = child.AddComponent<AsyncLoadedFsm>();
        if (!first) first = &m;
    }
    SubFSMLoader loader("Fsm/Tests/Sub", "Sub_", container, nullptr);
    EXPECT_EQ(loader.InstancesInScene().size(), 1u);
    EXPECT_EQ(loader.Load("X"), first);
}

// The loader is used directly, without a machine around it, and World::Step stands for the later
// frame on which a load completes.
TEST_F(AsyncLoadedFsmTest, LoadsATemplateOnALaterFrameAndKeepsOneInstancePerName) {
    SceneObject& container = world.CreateObject("Container");
    SubFSMLoader loader("Fsm/Tests/Sub", "Sub_", container, nullptr);
    auto one = loader.LoadAsync("Deep");
    // Asked for again while the first load is still open. Both tasks must end with the same
    // machine, and the container with one child, not two.
    auto two = loader.LoadAsync("Deep");
    EXPECT_FALSE(one.IsCompleted());
    world.Step();
    ASSERT_TRUE(one.IsSucceeded());
    ASSERT_TRUE(two.IsSucceeded());
    ASSERT_NE(one.Result(), nullptr);
    EXPECT_EQ(one.Result(), two.Result());
    EXPECT_EQ(container.children().size(), 1u);
    EXPECT_FALSE(one.Result()->IsEnabled()); // initialised

    auto known = loader.LoadAsync("Deep"); // known now: given at once
    ASSERT_TRUE(known.IsSucceeded());
    EXPECT_EQ(known.Result(), one.Result());

    LogCapture log;
    auto missing = loader.LoadAsync("Nope");
    world.Step();
    // A missing template is no failed task: it succeeds with null and logs an error, so a caller
    // has to test the result.
    ASSERT_TRUE(missing.IsSucceeded());
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_TRUE(log.Contains("no sub-machine template at \"Fsm/Tests/Sub/Sub_Nope\"", LogType::Error));

    // A loader that goes before its load completes is left alone.
    auto orphan = std::make_unique<SubFSMLoader>("Fsm/Tests/Sub", "Sub_", container, nullptr);
    // The task outlives its loader. It still completes on the next step, with null, so code
    // waiting for it does not hang.
    auto pending = orphan->LoadAsync("Walk");
    orphan.reset();
    world.Step();
    ASSERT_TRUE(pending.IsSucceeded());
    EXPECT_EQ(pending.Result(), nullptr);
}

TEST_F(AsyncLoadedFsmTest, SubMachinesAreMadeThroughTheContainerSoTheirActionsAreInjected) {
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Fsm::Testing::Greeter>().AsSingle();
    container.Bind<SubFSMLoader::Factory>().AsSingle();
    AsyncLoadedFsm& person = Person();
    // Injection must come before Initialize, which sets up the loader: the factory has to be there
    // by then for sub-machines to be made through the container.
    Platform::DI::SceneInjection::InjectGameObject(container, person.gameObject());
    EXPECT_NE(person.loaderFactory, nullptr);
    person.Initialize();
    // Enabled before the person's first tick, so that tick goes down to "Greeter". The person's
    // own start state, which would enable "Walk", is not entered. Without injection the journal
    // would read "no greeter".
    person.EnableSubFsm("Greeter");
    person.Enable();
    person.Tick(0.016f); // reaches the sub-machine, which starts
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hello"}));
}

} // namespace
