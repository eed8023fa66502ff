/*
 * Tests a person's state machines on a pooled game view: the root made from a named graph, the
 * sub-machine it enables, the events and variables that pass between person and machines, and the
 * errors logged for a bad graph. Each test builds a MachinesWorld and calls Started, which spawns
 * a person and ticks twice; Root and Sub can be read after that. The graphs' NotePerson actions
 * report through Notes, a list shared by the whole process.
 */
#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"
#include "Game/People/BrovanPeopleView.h"
#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Game/People/Fsm/ClientFsm.h"
#include "Game/People/Fsm/PeopleFsmRegistration.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/SubFSMLoader.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/ActionRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::People {
namespace {

using Brovan::People::BrovanPeopleController;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// Actions are registered by type alone and get no handle to the test that runs them, so they write
// to this static list. The MachinesWorld constructor empties it, which keeps one test's notes out
// of the next.
std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

// Notes "<note> <id of its person>", -1 without one.
class NotePerson : public BrovanPeopleFsmBaseAction {
public:
    // The text comes from the graph, so one action class can mark both machines: the tests expect
    // "root" and "sub".
    void Bind(Platform::Fsm::ActionParameters& p) override { p.Authored("note", note); }
    void OnEnter() override {
        Notes().push_back(note + " " + std::to_string(Person ? Person->Id() : -1));
        Finish();
    }
    std::string note;
};

// People of one row whose only view is a real game view, handed out again once it is back: its machine is the
// graph `machine` names.
struct MachinesWorld : Brovan::People::Testing::PeopleLayerTestWorld {
    explicit MachinesWorld(const char* machine = "Fsm/Tests/People/Client") {
        RegisterPeopleFsm();
        Employees::RegisterEmployeesFsm();
        Platform::Fsm::ActionRegistry::Register<NotePerson>("NotePerson");
        Notes().clear();
        BrovanPeopleView& made = world.CreateObject("ClientView").AddComponent<BrovanPeopleView>();
        made.machine = machine;
        container.Inject(made);
        view = &made;
    }
    // The row is ignored. There is one view, so a second spawn before the despawn gets null.
    Tamsel::People::IPeopleView* Spawn(std::string_view) override {
        if (taken) return nullptr;
        taken = true;
        return view;
    }
    // Only the flag changes. The view and the machines under it stay alive, and the next person
    // gets them as the last one left them.
    void Despawn(Tamsel::People::IPeopleView&) override { taken = false; }

    ::Tamsel::Fsm::AsyncLoadedFsm& Root() const { return *dynamic_cast<::Tamsel::Fsm::AsyncLoadedFsm*>(view->Fsm()); }
    ::Tamsel::Fsm::AsyncLoadedFsm* Sub(const std::string& name) const {
        // Keyed by the short state name, such as "ReceptionQueue", while FsmEnabled() gives the
        // prefixed "Client_ReceptionQueue". Null when no such sub-machine has been loaded.
        auto& instances = Root().fsmLoader()->InstancesInScene();
        auto found = instances.find(name);
        return found == instances.end() ? nullptr : found->second.Get();
    }
    static std::string StateOf(const ::Tamsel::Fsm::AsyncLoadedFsm& machine) {
        return std::string(machine.RuntimeMachine()->currentStateName());
    }
    // A person in the world whose root machine and the sub-machine it enabled have started.
    BrovanPeopleController& Started() {
        BrovanPeopleController& person = SpawnPerson();
        system().Tick(0.02f);
        system().Tick(0.02f);
        return person;
    }

    // Set once in the constructor and not owned here; Despawn never destroys what it points to.
    BrovanPeopleView* view = nullptr;
    bool taken = false;
};

TEST(PeopleFsmTest, TheRootIsMadeOnTheViewAndIgnoresTheInitializeSentBeforeItIsEnabled) {
    MachinesWorld world;
    BrovanPeopleController& person = world.Started();
    ASSERT_NE(world.view->Fsm(), nullptr);
    auto* root = dynamic_cast<ClientFsm*>(world.view->Fsm());
    ASSERT_NE(root, nullptr) << "the graph names the class";
    // The machine sits on an object of its own, a child of the view's.
    EXPECT_EQ(root->gameObject().parent(), &world.view->gameObject());
    EXPECT_EQ(root->PeopleController, &person);
    EXPECT_TRUE(root->IsEnabled());
    EXPECT_EQ(root->GetInt("PeopleId"), person.Id());
    // Sent after enabling, "INITIALIZE" would have started the machine and taken it on.
    EXPECT_EQ(MachinesWorld::StateOf(*root), "Start");
    // The whole list is compared, so order and count matter: for person 7 it must be exactly "root
    // 7", then "sub 7". A state entered twice would fail here.
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{"root " + std::to_string(person.Id()), "sub " + std::to_string(person.Id())}));
}

TEST(PeopleFsmTest, EventsReachTheEnabledSubMachineUntilItReturnsToTheRoot) {
    MachinesWorld world;
    BrovanPeopleController& person = world.Started();
    ::Tamsel::Fsm::AsyncLoadedFsm* sub = world.Sub("ReceptionQueue");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(world.Root().FsmEnabled(), "Client_ReceptionQueue");
    EXPECT_EQ(dynamic_cast<ClientFsm&>(world.Root()).State(), eClientState::ReceptionQueue);

    // Sent through the person, not to a machine, so the routing itself is under test.
    person.SendEvent("PING");
    EXPECT_EQ(MachinesWorld::StateOf(*sub), "Pinged");
    EXPECT_EQ(MachinesWorld::StateOf(world.Root()), "Start") << "the root hears nothing meanwhile";

    // One event has two results on the root: the sub-machine's event moves it to "Back", and its
    // State() returns to Selector.
    person.SendEvent("LEAVE");
    EXPECT_FALSE(sub->IsEnabled());
    EXPECT_EQ(MachinesWorld::StateOf(world.Root()), "Back") << "the sub-machine's event";
    EXPECT_EQ(dynamic_cast<ClientFsm&>(world.Root()).State(), eClientState::Selector) << "the root's own";
    // The same event as before; only the enabled machine differs, so now the root takes it.
    person.SendEvent("PING");
    EXPECT_EQ(MachinesWorld::StateOf(world.Root()), "RootPinged");
}

TEST(PeopleFsmTest, ASubMachineOfAPooledViewActsOnWhoeverHoldsTheViewNow) {
    MachinesWorld world;
    BrovanPeopleController& first = world.Started();
    // Copied while the person exists; `first` must not be read after Remove.
    const std::int32_t firstId = first.Id();
    ::Tamsel::Fsm::AsyncLoadedFsm* sub = world.Sub("ReceptionQueue");
    ASSERT_NE(sub, nullptr);
    world.system().Remove(first);
    // Without the view back in the pool, the next Started would get null from Spawn.
    ASSERT_FALSE(world.taken);

    // The world is reused, so its constructor does not clear the first person's notes.
    Notes().clear();
    BrovanPeopleController& second = world.Started();
    // With equal ids, the checks below could not tell a stale person from the new one.
    ASSERT_NE(second.Id(), firstId);
    EXPECT_EQ(world.Sub("ReceptionQueue"), sub) << "loaded once per view";
    EXPECT_EQ(sub->gameObject().parent(), &world.Root().gameObject());
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{"root " + std::to_string(second.Id()), "sub " + std::to_string(second.Id())}));
    // The controller pointer and the "PeopleId" variable are separate; both must follow the new
    // holder.
    EXPECT_EQ(dynamic_cast<ClientFsm*>(sub)->PeopleController, &second);
    EXPECT_EQ(sub->GetInt("PeopleId"), second.Id());
}

TEST(PeopleFsmTest, FreeingTheZoneClearsItOnTheRootWhileTheSubMachineKeepsTheOldId) {
    MachinesWorld world;
    BrovanPeopleController& person = world.Started();
    auto row = std::make_shared<Zones::ZoneStaticModel>();
    row->id = "RECEPTION_01";
    Zones::ZoneController zone(std::make_unique<Zones::ZoneModel>("RECEPTION_01", row));
    person.AssociatedZone()->AssociateZone(&zone);
    ::Tamsel::Fsm::AsyncLoadedFsm* sub = world.Sub("ReceptionQueue");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetString("AssociatedZoneId"), "RECEPTION_01");

    person.AssociatedZone()->FreeZone();
    EXPECT_EQ(world.Root().GetString("AssociatedZoneId"), "");
    // The sub-machine's variable outlives the association, so a sub-state cannot take it as proof
    // that the person still holds a zone.
    EXPECT_EQ(sub->GetString("AssociatedZoneId"), "RECEPTION_01");
}

TEST(PeopleFsmTest, ASubStateWithoutATemplateIsLoggedByItsResourceAndNothingIsEnabled) {
    // Declared before the world, so that errors logged while it is built and started are captured
    // too.
    LogCapture log;
    MachinesWorld world("Fsm/Tests/People/Detective");
    world.Started();
    // The resource name is the root's path, "_" and the state's name, so respelling the enum
    // member changes which resource is looked up.
    EXPECT_TRUE(log.Contains("\"Fsm/Tests/People/Detective_Seletor\"", LogType::Error))
        << "member 0 of the detective's states is spelt so";
    // "Main" stands for the root itself when no sub-machine is enabled.
    EXPECT_EQ(world.Root().FsmEnabled(), "Main");
    EXPECT_TRUE(world.Root().fsmLoader()->InstancesInScene().empty());
}

TEST(PeopleFsmTest, ASubStateNameTheKindLacksRefusesTheGraph) {
    struct Case {
        const char* machine;
        const char* fault;
    };
    for (const Case& c : {Case{"Fsm/Tests/People/UnknownState", "machine._state: no member named \"Queue\""},
                          Case{"Fsm/Tests/People/DetectiveSelector", "subState"}}) {
        // A fresh capture for each case, so one graph's errors cannot satisfy the next one's
        // checks.
        LogCapture log;
        MachinesWorld world(c.machine);
        world.Started();
        // Read from the view, because Root() dereferences its cast and needs a machine to exist.
        EXPECT_EQ(world.view->Fsm(), nullptr) << c.machine;
        EXPECT_TRUE(log.Contains(c.fault, LogType::Error)) << c.machine;
        EXPECT_TRUE(log.Contains("no machine at \"" + std::string(c.machine) + "\"", LogType::Error)) << c.machine;
    }
}

TEST(PeopleFsmTest, TheShippedRootsEnterTheSubMachineThatEachReturningEventNames) {
    struct Step {
        const char* event;
        const char* enabled;
    };
    struct Case {
        const char* machine;
        std::vector<Step> steps; // the first without an event: where the selector sends the person
    };
    const std::vector<Case> cases{
        {"Fsm/People/Manufacturer/Manufacturer",
         {{nullptr, "Manufacturer_Manufacturing"}, {"FIRED", "Manufacturer_Rest"}}},
        {"Fsm/People/Delivery/Delivery", {{nullptr, "Delivery_CheckGoRetrieve"}}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        MachinesWorld world(c.machine);
        BrovanPeopleController& person = world.Started();
        for (const Step& step : c.steps) {
            // Steps run on the same person in turn: the manufacturer is already in
            // Manufacturer_Manufacturing when "FIRED" moves it to Manufacturer_Rest.
            if (step.event) person.SendEvent(step.event);
            EXPECT_EQ(world.Root().FsmEnabled(), step.enabled) << c.machine << " " << (step.event ? step.event : "");
        }
        // Any error with a "#" in it fails the case, even when every step enabled the right
        // machine.
        EXPECT_FALSE(log.Contains("#", LogType::Error)) << c.machine;
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
