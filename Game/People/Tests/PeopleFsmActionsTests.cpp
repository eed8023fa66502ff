// The people actions of the graphs, each on a one-state machine over real people and zones: walks and jumps
// to slots, the reception and office lines, the office choice, the hand-over to offices and booths, zone
// jobs, requests, animations and the small checks.

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Game/People/Fsm/PeopleFsmRegistration.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Zones/Runtime/Primary/IQueueZone.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"
#include "Modules/Zones/Runtime/Secondary/IClientReceptionBooth.h"
#include "Modules/Zones/Runtime/Secondary/IEmployeeZoneEvents.h"
#include "Modules/Zones/Runtime/Secondary/IGeneratorZone.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueConditionsController.h"
#include "packages/people/Runtime/Primary/PeopleAnimationSubController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "packages/queue/Runtime/Secondary/IQueueView.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/IZoneControllerFactory.h"
#include "packages/zones/Tests/OneStateMachine.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

#include <set>

namespace Tamsel::Brovan::Game::People {
namespace {

using Brovan::People::BrovanPeopleController;
using Platform::Engine::LogCapture;
using Strings = std::vector<std::string>;
namespace Z = Brovan::Zones;

// Place i lies at z = i, so the two places of a room are at z 0 and 1. The entry at (9, 0, 9) is
// away from both, which lets a test tell a walk to the entry from a walk to a place.
struct QueuePoints : Queue::IQueueView {
    explicit QueuePoints(std::int32_t capacity) : capacity(capacity) {}
    std::int32_t Capacity() const override { return capacity; }
    void Initialize() override {}
    glm::vec3 GetQueueWorldPosition(std::int32_t i) const override { return {0.0f, 0.0f, static_cast<float>(i)}; }
    glm::quat GetQueueWorldRotation(std::int32_t) const override { return {}; }
    glm::vec3 GetEntryWorldPoint() const override { return {9.0f, 0.0f, 9.0f}; }
    glm::quat GetEntryWorldRotation() const override { return {}; }
    void Dispose() override {}
    std::int32_t capacity;
};

// A room of every kind the actions ask for, with a line of two places; what it is asked is noted.
class FakeRoom : public Tamsel::Zones::ZoneController,
                 public Z::IQueueZone,
                 public Z::IClientOfficeZone,
                 public Z::IClientReceptionBooth,
                 public Z::IGeneratorZone,
                 public Z::IEmployeeZoneEvents {
public:
    // The line gets its view here, so a room can take people as soon as it exists. The notes
    // belong to the fixture and must outlive the room.
    FakeRoom(std::unique_ptr<Tamsel::Zones::ZoneModel> model, Strings& notes)
        : ZoneController(std::move(model)), notes(notes) {
        queue.BindView(&points, true, false);
    }
    Z::ZoneQueueSubController& GetZoneQueueSubController() override { return queue; }
    // One flag answers for both the lawyer and the receptionist, so a single room can play an
    // office or a booth.
    bool IsLawyerAvailable() const override { return staffed; }
    // The wording differs from the booth's note below, so a test can see which of the two
    // hand-overs an action used.
    void AssociateNewClient(Z::IZoneClient& client) override { Note("new client " + client.ProcedureType()); }
    bool IsReceptionistAvailable() const override { return staffed; }
    void AssociateClient(Z::IZoneClient& client) override { Note("booth client " + client.ProcedureType()); }
    void MakeClientLeave() override { Note("client leaves"); }
    bool CanGenerateElements() const override { return canGenerate; }
    void GenerateElement(std::int32_t amount) override { Note("generated " + std::to_string(amount)); }
    std::shared_ptr<TimedJobs::ITimedJobSpeedFactorService> CreateJobSpeedFactorService() override { return nullptr; }
    void SendEventToEmployee(std::string_view event) override { Note("employee " + std::string(event)); }

    bool staffed = true;
    bool canGenerate = true;

private:
    // Notes start with the zone id, as in "O1 generated 1", so they show which room was asked as
    // well as what for.
    void Note(const std::string& what) { notes.push_back(Model().id + " " + what); }
    Strings& notes;
    QueuePoints points{2};
    // Declared before the line because the line is built with it and has to be destroyed first.
    Z::DefaultZoneQueueConditionsController conditions;
    Z::ZoneQueueSubController queue{conditions};
};

// Both pointers are null until the fixture's setup of its zones context fills them in. That has to
// happen before the first room is made, as Create() uses them without a check.
struct RoomFactory : Tamsel::Zones::IZoneControllerFactory {
    std::unique_ptr<Tamsel::Zones::ZoneController> Create(std::unique_ptr<Tamsel::Zones::ZoneModel> model) override {
        auto room = std::make_unique<FakeRoom>(std::move(model), *notes);
        // The room is injected before it is handed out, so the zones system receives it ready for
        // use.
        room->Inject(*container);
        return room;
    }
    Platform::DI::DiContainer* container = nullptr;
    Strings* notes = nullptr;
};

// The list is returned whatever client asks. It starts empty, which is the "no office" case, and a
// test fills it when it wants a choice.
struct Offices : Z::IOfficesAvailableForClientService {
    std::vector<Tamsel::Zones::ZoneController*> FindAvailableOffices(const Z::IZoneClient&) const override {
        return offices;
    }
    std::vector<Tamsel::Zones::ZoneController*> offices;
};

// Removal is noted and nothing more: the client stays alive, and a test can go on using it after
// the dispose action.
struct ClientsRegistry : Clients::IClientsSystem {
    void Initialize() override {}
    void Dispose() override {}
    void RemoveClient(Clients::ClientController& client) override { removed.push_back(client.ProcedureType()); }
    Strings removed;
};

// "ZoneId" starts as "before" so that a failed search can be seen to leave it alone. "Flag" has no
// value and reads as false. "Names" holds a single name, so a random pick from it is certain.
const char* const VARIABLES =
    R"({"ZoneId": {"type": "string", "value": "before"}, "Flag": "bool", "Names": {"type": "string[]", "value": ["wave"]}})";

class ActionsWorld : public Brovan::People::Testing::PeopleLayerTestWorld, public ::testing::Test {
protected:
    // The people leave before the rooms whose slots they hold: this fixture's zones go before its base.
    ~ActionsWorld() override { system().Dispose(); }

    // The order counts: actions are registered before a machine uses them, rows exist before the
    // rooms made from them, and everything is bound before the first person, whose controller the
    // container builds. Spawning in this constructor body also reaches this class's own
    // CreateModel() and CreateController(), which a call from the base constructor would not.
    ActionsWorld() {
        RegisterPeopleFsm();
        for (const auto& [row, type] :
             {std::pair{"HALL", "Reception"}, {"OFFICE", "OfficeRoom"}, {"VAULT", "MoneyVault"}})
            zones.Row(row, 1, {}).zoneType = type;
        // Jobs in an office take four seconds; the job test ticks past that.
        zones.rows.rows["OFFICE"]->jobDuration = {4.0f};
        hall = &Room("RECEPTION_01", "HALL");
        for (const char* id : {"O1", "O2"}) offices.push_back(&Room(id, "OFFICE"));
        vault = &Room("MONEY_VAULT_01", "VAULT");
        // The hall's slots: a traffic entry, a divorce entry, then two chairs; the vault's: a point, a manager.
        hallSlots = Slots(
            *hall, {Z::eSlotType::TrafficEntry, Z::eSlotType::DivorceEntry, Z::eSlotType::Chair, Z::eSlotType::Chair});
        Slots(*vault, {Z::eSlotType::Point, Z::eSlotType::Manager});
        container.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(zones.zones());
        container.Bind<Z::IOfficesAvailableForClientService>().FromInstance(
            static_cast<Z::IOfficesAvailableForClientService&>(available));
        container.Bind<Clients::IClientsSystem>().FromInstance(static_cast<Clients::IClientsSystem&>(clients));
        container.Bind<Platform::Engine::Random>().FromInstance(random);
        // The cast holds because CreateController() below makes clients for every person spawned
        // in this world.
        client = dynamic_cast<Clients::ClientController*>(&SpawnPerson());
    }

    // Yields null when the template id has no row of the expected class. Everyone made here is a
    // "TRAFFIC" client, the word that turns up in the rooms' notes and in the removal list.
    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override {
        const auto* row =
            dynamic_cast<const Brovan::People::BrovanPeopleStaticModel*>(FindPeopleStaticModel(templateId));
        if (!row) return nullptr;
        auto model = std::make_unique<Clients::ClientModel>(id, *row);
        model->procedureType = "TRAFFIC";
        return model;
    }
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        // The container builds the controller so that it gets its dependencies, and the model is
        // attached afterwards.
        auto made = container.Instantiate<Clients::ClientController>();
        made->SetModel(std::move(model));
        return made;
    }

    // A cast to a reference throws on a mismatch, so a room of another class stops the test here
    // instead of leaving a null to trip over later.
    FakeRoom& Room(const std::string& id, const std::string& row) {
        return dynamic_cast<FakeRoom&>(zones.Zone(id, row, 1));
    }
    // Slot i is placed at (i + 1, 0, i): the first at (1, 0, 0), the second at (2, 0, 1). None is
    // at the origin, where people are put before a walk or jump, so a position shows whether
    // someone moved.
    std::vector<Z::SlotView*> Slots(FakeRoom& room, const std::vector<Z::eSlotType>& types) {
        std::vector<Z::SlotView*> views;
        float x = 1.0f;
        for (Z::eSlotType type : types) {
            auto& view = world.CreateObject("Slot").AddComponent<Z::SlotView>();
            view._slotType = type;
            view.transform().SetPosition({x++, 0.0f, static_cast<float>(views.size())});
            views.push_back(&view);
        }
        auto* zoneView = dynamic_cast<Tamsel::Zones::Testing::RecordingZoneView*>(room.BaseView());
        // The views are handed over before the refresh, which makes the slot controllers out of
        // them. In the other order the room would have no slots to find.
        zoneView->slots.assign(views.begin(), views.end());
        room.RefreshZoneLogic();
        return views;
    }
    // Runs the action for the person: the state it ends in.
    std::string Run(const std::string& action, BrovanPeopleController* person = nullptr) {
        BrovanPeopleController* who = person ? person : client;
        machine = std::make_unique<Tamsel::Zones::Testing::OneStateMachine>(
            action, VARIABLES, container, Strings{"YES", "NO", "OTHER"}, [who](Platform::Fsm::Action& a) {
                if (auto* people = dynamic_cast<BrovanPeopleFsmBaseAction*>(&a)) people->Person = who;
            });
        return machine->Run();
    }
    // Returns the events from the journal since the last call, without their "root " prefix of
    // five characters: "root JOB_STARTED" becomes "JOB_STARTED". The whole journal is cleared, so
    // a bare call serves to drop what earlier steps left.
    Strings Told() {
        Strings told;
        for (const std::string& line : journal)
            if (line.rfind("root ", 0) == 0) told.push_back(line.substr(5));
        journal.clear();
        return told;
    }
    // Null when the client holds no slot.
    Tamsel::Zones::SlotController* Locked() const { return client->Slot()->CurrentLockedSlot(); }
    std::string Zone() const { return client->brovanModel()->associatedZoneId; }
    Queue::QueueController& LineOf(FakeRoom& room) { return *room.GetZoneQueueSubController().Queue(); }

    // Notes and factory come before the zones context, whose setup uses both. The rooms also write
    // to the notes by reference, so the notes have to be destroyed after them.
    Strings notes;
    RoomFactory factory;
    Tamsel::Zones::Testing::ZonesTestContext zones{[this](Platform::DI::DiContainer& c) {
        factory.container = &c;
        factory.notes = &notes;
        c.Bind<Tamsel::Zones::IZoneControllerFactory>().FromInstance(
            static_cast<Tamsel::Zones::IZoneControllerFactory&>(factory));
    }};
    Offices available;
    ClientsRegistry clients;
    Platform::Engine::Random random{11};
    FakeRoom* hall = nullptr;
    FakeRoom* vault = nullptr;
    std::vector<FakeRoom*> offices;
    std::vector<Z::SlotView*> hallSlots;
    Clients::ClientController* client = nullptr;
    // Last, so it is destroyed before the client and the rooms its action may still point to.
    std::unique_ptr<Tamsel::Zones::Testing::OneStateMachine> machine;
};

TEST_F(ActionsWorld, WalksAndJumpsGoToTheChosenSlot) {
    // Copies of the positions, since the first chair is put back to its place before each case.
    const glm::vec3 chair0 = hallSlots[2]->transform().position(), chair1 = hallSlots[3]->transform().position();
    struct Case {
        std::string action;
        const char* state;
        glm::vec3 walkTo;        // the navigation's target, zero when the person did not walk
        glm::vec3 standsAt;      // where the person is after
        std::int32_t lockedSlot; // -1: none
    } cases[] = {
        // The slot count is past the last index.
        {R"({"action": "PeopleMoveToZoneSlot", "zoneId": "RECEPTION_01", "slotIdIsKnown": true, "slotId": 4,
             "zoneNotFoundEvent": "OTHER", "slotNotFoundEvent": "NO"})",
         "NO",
         {},
         {},
         -1},
        {R"({"action": "PeopleMoveToZoneSlot", "zoneId": "NOWHERE", "zoneNotFoundEvent": "OTHER"})",
         "OTHER",
         {},
         {},
         -1},
        {R"({"action": "PeopleMoveToZoneSlot", "zoneId": "RECEPTION_01", "slotIdIsKnown": true, "slotId": 3,
             "lockSlot": true})",
         "Act",
         chair1,
         {},
         3},
        // The only free chair is drawn; the first stays held by someone else.
        {R"({"action": "PeopleTeleportToZoneSlot", "zoneId": "RECEPTION_01", "slotType": "Chair", "mustBeFree": true,
             "lockSlot": true})",
         "Act",
         {},
         chair0,
         2},
        {R"({"action": "PeopleMoveToZoneSlot", "zoneId": "RECEPTION_01", "slotType": "Delivery",
             "slotNotFoundEvent": "NO"})",
         "NO",
         {},
         {},
         -1},
        // Without a request the zone is "none".
        {R"({"action": "PeopleMoveToRequestedSlot", "zoneNotFoundEvent": "OTHER"})", "OTHER", {}, {}, -1},
        {R"({"action": "PeopleTeleportToCurrentSlot", "slotNotFoundEvent": "NO"})", "NO", {}, {}, -1},
        // Whatever else the graph says, the vault's manager slot.
        {R"({"action": "ManagerTeleportToRandomSlot", "extraTypes": ["Chair"]})", "Act", {}, {2.0f, 0.0f, 1.0f}, -1},
    };
    // Each case starts from the same ground: no held slot, no walk, the person at the origin.
    // Without that a target or lock left by one case could make the next one pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        client->Slot()->Release();
        client->Navigation()->Stop();
        client->BaseView()->SetPosition({});
        hallSlots[2]->transform().SetPosition(chair0);
        // Person 77 takes chair 3, which leaves chair 2 as the one free chair, so the draw has a
        // known result.
        if (c.lockedSlot == 2) zones.zones().Find("RECEPTION_01")->Slots().FindSlot(3)->Associate(77);
        EXPECT_EQ(Run(c.action), c.state);
        // A walk sets the target and leaves the person at the origin, as nothing here moves them
        // along. A jump does the reverse: no target, but a new position.
        EXPECT_EQ(client->Navigation()->FinalPoint(), c.walkTo);
        EXPECT_EQ(client->BaseView()->Position(), c.standsAt);
        // In the walking case the slot is already locked although the person has not arrived, so
        // nobody else can take it on the way.
        EXPECT_EQ(Locked() ? Locked()->Id() : -1, c.lockedSlot);
        // Both chairs are freed by hand because the client's own release would not touch the one
        // held by person 77.
        hall->Slots().FindSlot(3)->Free();
        hall->Slots().FindSlot(2)->Free();
    }
}

// The client takes chair 3 and then chair 2. A person holds one slot at a time, so the second lock
// has to give up the first, or chair 3 would stay taken with nobody on it.
TEST_F(ActionsWorld, LockingASecondSlotLetsTheFirstGo) {
    client->Slot()->Release();
    EXPECT_EQ(Run(R"({"action": "PeopleMoveToZoneSlot", "zoneId": "RECEPTION_01", "slotIdIsKnown": true,
                       "slotId": 3, "lockSlot": true})"),
              "Act");
    EXPECT_EQ(Run(R"({"action": "PeopleTeleportToZoneSlot", "zoneId": "RECEPTION_01", "slotIdIsKnown": true,
                       "slotId": 2, "lockSlot": true})"),
              "Act");
    EXPECT_EQ(Locked(), hall->Slots().FindSlot(2));
    EXPECT_TRUE(hall->Slots().FindSlot(3)->IsFree()) << "the chair left behind is free for the next person";
    EXPECT_EQ(hall->Slots().FindSlot(2)->PersonId(), client->Id());
    // Gives the chair back through the client, so that neither side still refers to the other at
    // the end.
    client->Slot()->FreeCurrentSlot();
}

// The owner asks the client to come to the hall's divorce entry, which is slot 1. The action names
// neither zone nor slot, so both have to come from the request.
TEST_F(ActionsWorld, ARequestedWalkGoesToTheSlotTheRequestNames) {
    auto& owner = SpawnPerson();
    ASSERT_TRUE(owner.Requests()->TrySendMoveRequest(client->Id(), *hall,
                                                     static_cast<std::int32_t>(Z::eSlotType::DivorceEntry), true));
    const std::string active = R"({"action": "PeopleHasActiveRequest", "yesEvent": "YES", "noEvent": "NO"})";
    EXPECT_EQ(Run(active), "YES");
    EXPECT_EQ(Run(R"({"action": "PeopleMoveToRequestedSlot", "lockSlot": true, "slotNotFoundEvent": "NO"})"), "Act");
    EXPECT_EQ(client->Navigation()->FinalPoint(), hallSlots[1]->transform().position());
    ASSERT_NE(Locked(), nullptr);
    EXPECT_EQ(Locked()->Id(), 1);
    // Drops the events sent so far, so that the two completions are all that the next call
    // returns.
    Told();
    Run(R"({"action": "PeopleCompleteRequest"})");
    EXPECT_EQ(Told(), (Strings{"REQUEST_COMPLETED", "REQUEST_COMPLETED"})); // both sides
    // A completed request no longer counts as active.
    EXPECT_EQ(Run(active), "NO");
}

// The procedure picks the kind of entry: "DIVORCE" goes to slot 1, while "TRAFFIC" and the
// seasonal procedure share slot 0.
TEST_F(ActionsWorld, AClientWalksToTheHallEntryOfItsProcedure) {
    const std::string action = R"({"action": "ClientMoveToOfficeHallEntry", "slotNotFound": "NO"})";
    for (const auto& [type, slot] : {std::pair{"TRAFFIC", 0}, {"DIVORCE", 1}, {"SEASON_CHRISTMAS", 0}}) {
        SCOPED_TRACE(type);
        client->clientModel()->procedureType = type;
        EXPECT_EQ(Run(action), "Act");
        EXPECT_EQ(client->Navigation()->FinalPoint(),
                  hallSlots[static_cast<std::size_t>(slot)]->transform().position());
        // An entry is passed through and not occupied, so it is not locked and several clients may
        // head for it.
        EXPECT_EQ(Locked(), nullptr);
    }
    client->clientModel()->procedureType = "HACKING"; // the hall has no entry of that kind
    EXPECT_EQ(Run(action), "NO");
}

// The line has two places and is checked twice, before the walk and on arrival, because it may
// fill in between. The client joins; the second starts walking while one place is free; the third
// takes it, so the second is refused at the entry.
TEST_F(ActionsWorld, TheReceptionLineIsAskedAgainOnArrival) {
    const std::string enter = R"({"action": "PeopleEnterReceptionQueue", "onQueueFailedEvent": "NO",
                                  "onQueueSuccessEvent": "YES"})";
    EXPECT_EQ(Run(enter), "Act"); // walking to the entry
    EXPECT_EQ(client->Navigation()->FinalPoint(), glm::vec3(9.0f, 0.0f, 9.0f));
    // Nobody walks by themselves in this world: the arrival is reported by hand, and the action
    // waits for it.
    client->Navigation()->OnNavigationCompleted();
    EXPECT_EQ(machine->State(), "YES");
    EXPECT_TRUE(LineOf(*hall).IsEnqueued(client->Queue()));
    EXPECT_EQ(Zone(), "RECEPTION_01");

    // Another client fills the line while this one walks.
    auto& second = dynamic_cast<Clients::ClientController&>(SpawnPerson());
    EXPECT_EQ(Run(enter, &second), "Act");
    auto& third = dynamic_cast<Clients::ClientController&>(SpawnPerson());
    ASSERT_TRUE(LineOf(*hall).Enqueue(third.Queue()));
    second.Navigation()->OnNavigationCompleted();
    EXPECT_EQ(machine->State(), "NO");
    EXPECT_FALSE(LineOf(*hall).IsEnqueued(second.Queue()));
    // A refused client must not stay associated with a zone whose line it is not in.
    EXPECT_EQ(second.brovanModel()->associatedZoneId, "");
    EXPECT_EQ(Run(enter, &second), "NO"); // full at once: no walk

    Run(R"({"action": "PeopleExitQueue"})");
    EXPECT_FALSE(LineOf(*hall).IsEnqueued(client->Queue()));
    // The client has left and the third one stays, so one of the two places is still taken.
    EXPECT_EQ(LineOf(*hall).QueueCount(), 1);
}

// Two ways into an office line: taking a seat at once, which answers in the same run, and walking
// to the entry, which answers on arrival.
TEST_F(ActionsWorld, OfficeLinesTakeAClientOrLetItGoAgain) {
    const std::string seat = R"({"action": "ClientEnterOfficeQueue", "officeId": "O1", "onQueueFailedEvent": "NO",
                                 "onQueueSuccessEvent": "YES"})";
    EXPECT_EQ(Run(seat), "YES");
    EXPECT_EQ(Zone(), "O1");
    EXPECT_TRUE(LineOf(*offices[0]).IsEnqueued(client->Queue()));

    // A second seat of the same client is refused by the line: the office lets it go again.
    Told();
    EXPECT_EQ(Run(seat), "NO");
    // The association is made before the line is asked, so its event is sent even though the seat
    // is refused. Undoing it adds no further event, and the empty zone id below is the sign that
    // it happened.
    EXPECT_EQ(Told(), (Strings{"ASSOCIATED_TO_ZONE"}));
    EXPECT_EQ(Zone(), "");

    // Walking in through the entry, with no deposit taken (the office is not handed the client).
    EXPECT_EQ(Run(R"({"action": "PeopleEnterOfficeQueue", "officeId": "O2", "onQueueSuccessEvent": "YES"})"), "Act");
    client->Navigation()->OnNavigationCompleted();
    EXPECT_EQ(machine->State(), "YES");
    EXPECT_EQ(Zone(), "O2");
    // Neither room noted a new client, so joining a line, seated or walking, is not yet the
    // hand-over to the office.
    EXPECT_TRUE(notes.empty());
}

// The offices come from the bound service and the select method decides among them. The chosen id
// goes into the machine's variable, where later actions of a graph can read it.
TEST_F(ActionsWorld, AClientChoosesAmongTheOfficesThatMayTakeIt) {
    const char* find = R"({"action": "ClientFindAvailableOffice", "selectMethod": "%s", "storeZoneId": "$ZoneId",
                           "onZoneNotFoundEvent": "NO"})";
    char text[256];
    // The text with the longest method name has to fit in here: snprintf would cut a longer one
    // short and leave JSON that cannot be read.
    std::snprintf(text, sizeof text, find, "ShortestQueue");
    // With no office on offer the event fires and the variable keeps its old value.
    EXPECT_EQ(Run(text), "NO");
    EXPECT_EQ(machine->Get<std::string>("ZoneId"), "before");

    available.offices = {offices[0], offices[1]};
    auto& waiting = SpawnPerson();
    // One person waits in O1 and nobody in O2, so the lengths are 1 and 0 and the shortest line is
    // O2's.
    ASSERT_TRUE(LineOf(*offices[0]).Enqueue(waiting.Queue()));
    EXPECT_EQ(Run(text), "Act");
    EXPECT_EQ(machine->Get<std::string>("ZoneId"), "O2"); // the empty line
    std::snprintf(text, sizeof text, find, "First");
    Run(text);
    // "First" takes the head of the list and pays no heed to the line, so O1 wins although someone
    // waits there.
    EXPECT_EQ(machine->Get<std::string>("ZoneId"), "O1");
    std::snprintf(text, sizeof text, find, "Random");
    Run(text);
    std::set<std::string> drawn;
    for (int i = 0; i < 20; ++i) {
        // The same machine runs again, so one action draws twenty times. If both offices are
        // equally likely, missing one in twenty draws has a chance of 2 in 2^20, about two in a
        // million.
        machine->Run();
        drawn.insert(machine->Get<std::string>("ZoneId"));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"O1", "O2"}));
}

// The staff is asked before the client is handed over. Without staff the event fires and the room
// hears nothing; with staff the room gets the client and no event follows.
TEST_F(ActionsWorld, OfficesAndBoothsTakeTheClientOnlyWhenStaffed) {
    struct Case {
        const char* action;
        bool staffed;
        const char* state;
        Strings notes;
    } cases[] = {
        {R"({"action": "ClientAssociateToOffice", "zoneId": "O1", "LawyerNotAvailable": "NO"})", false, "NO", {}},
        {R"({"action": "ClientAssociateToOffice", "zoneId": "O1", "LawyerNotAvailable": "NO"})",
         true,
         "Act",
         {"O1 new client TRAFFIC"}},
        {R"({"action": "PeopleSetAsReceptionBoothClient", "boothId": "O2", "ReceptionistNotAvailable": "NO"})",
         false,
         "NO",
         {}},
        {R"({"action": "PeopleSetAsReceptionBoothClient", "boothId": "O2", "ReceptionistNotAvailable": "NO"})",
         true,
         "Act",
         {"O2 booth client TRAFFIC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        notes.clear();
        // Both offices change together, since the cases use O1 as an office and O2 as a booth.
        for (FakeRoom* office : offices) office->staffed = c.staffed;
        EXPECT_EQ(Run(c.action), c.state);
        EXPECT_EQ(notes, c.notes);
    }

    const std::string associated = R"({"action": "ClientIsAssociatedToOffice", "yes": "YES",
                                       "yesAndIsCurrentClient": "OTHER", "no": "NO"})";
    // Three answers in turn: no zone gives NO, a zone gives YES, and a zone whose client is being
    // processed gives OTHER. The last one needs both facts, so the flag is set on top of the
    // association.
    EXPECT_EQ(Run(associated), "NO");
    client->AssociatedZone()->AssociateZone(offices[1]);
    EXPECT_EQ(Run(associated), "YES");
    client->clientModel()->beingProcessed = true;
    EXPECT_EQ(Run(associated), "OTHER");

    notes.clear();
    // These two actions name no zone. They find it through the person, which is why both notes
    // come from O2, the office associated above.
    Run(R"({"action": "ReceptionistMakeClientLeave"})");
    Run(R"({"action": "PeopleSendEventToAssociatedZoneEmployee", "eventToSend": "WAKE"})");
    EXPECT_EQ(notes, (Strings{"O2 client leaves", "O2 employee WAKE"}));
}

// A job is started in a zone named by the action, then in the person's own zone. The first is
// ended by an action and the second by time, and both must send the same pair of events.
TEST_F(ActionsWorld, ZoneJobsStartReportAndFinish) {
    // The zones' jobs are the ones the person looks its job up in.
    auto& jobs = zones.container.Resolve<TimedJobs::ITimedJobsSystem>();
    client->ZoneTimedJob()->SetTimedJobsSystem(&jobs);
    const std::string working = R"({"action": "PeopleIsWorkingOnJob", "yesEvent": "YES", "noEvent": "NO"})";
    EXPECT_EQ(Run(working), "NO");
    Told();
    // The client is not associated with O1 at this point: the zone id in the action is enough to
    // start a job there.
    Run(R"({"action": "PeopleStartZoneJob", "zoneId": "O1"})");
    EXPECT_EQ(Told(), (Strings{"JOB_STARTED"}));
    EXPECT_EQ(Run(working), "YES");
    Run(R"({"action": "PeopleFinishCurrentJob"})");
    EXPECT_EQ(Told(), (Strings{"JOB_FINISHED"}));
    EXPECT_EQ(Run(working), "NO"); // right after the end

    // The job of the person's own zone ends by itself after the row's duration.
    client->AssociatedZone()->AssociateZone(offices[0]);
    Told();
    Run(R"({"action": "PeopleStartAssociatedZoneJob"})");
    // The row's duration is 4 s, so a single tick of 4.5 s is enough to end the job.
    jobs.Tick(4.5f);
    EXPECT_EQ(Told(), (Strings{"JOB_STARTED", "JOB_FINISHED"}));
}

TEST_F(ActionsWorld, AWorkerAsksItsGeneratorAndMakesDocuments) {
    const std::string can = R"({"action": "ManufacturerCanGenerateElement", "yes": "YES", "no": "NO"})";
    EXPECT_EQ(Run(can), "Act");
    // State 0 is the machine's one acting state and this is its first action. "Act" alone could
    // also mean a finished action without an event, so the flag is checked as well.
    EXPECT_FALSE(machine->machine->actionsOf(0)[0]->IsFinished()); // no generator: no answer, no finish
    client->AssociatedZone()->AssociateZone(offices[0]);
    EXPECT_EQ(Run(can), "YES");
    offices[0]->canGenerate = false;
    EXPECT_EQ(Run(can), "NO");
    Run(R"({"action": "ManufacturerAddResource"})");
    // The element was made although the room had just said it cannot: adding a resource does not
    // ask first, so a graph has to run the check before it.
    EXPECT_EQ(notes, (Strings{"O1 generated 1"}));
    Told();
    Run(R"({"action": "ManufacturerStartAssociatedZoneJob"})");
    EXPECT_EQ(Told(), (Strings{"JOB_STARTED"}));
}

// A person has one pending listener for the end of an animation. A second request replaces the
// first, so a single end moves just the newer machine on.
TEST_F(ActionsWorld, AnimationsReportTheirEndToTheLastRequesterOnly) {
    Run(R"({"action": "PeoplePlayAnimation", "animationName": "wave", "waitUntilFinish": true, "finishEvent": "YES"})");
    // Run() would destroy the first machine when it stores the second. Moving it out keeps it
    // alive, so its state can still be read.
    auto first = std::move(machine);
    Run(R"({"action": "PeoplePlayRandomAnimation", "animationNames": "$Names", "waitUntilFinish": true,
            "finishEvent": "YES"})");
    client->Animation()->OnAnimationFinished();
    EXPECT_EQ(first->State(), "Act");
    EXPECT_EQ(machine->State(), "YES");

    // Without a held slot the slot's animation is "none": nothing is played and the person stays.
    Run(R"({"action": "PeoplePlayCurrentSlotAnimation", "waitUntilFinish": true, "finishEvent": "YES"})");
    EXPECT_EQ(client->Animation()->PendingListener(), nullptr);
    EXPECT_EQ(client->BaseView()->Position(), glm::vec3(0.0f));
    // With one, the person takes the slot's pose first.
    hallSlots[2]->hasAnimationAssociated = true;
    client->Slot()->LockSlot(*hall->Slots().FindSlot(2));
    Run(R"({"action": "PeoplePlayCurrentSlotAnimation", "waitUntilFinish": true, "finishEvent": "YES"})");
    EXPECT_NE(client->Animation()->PendingListener(), nullptr);
    // The client was at the origin a moment ago and no walk took place, so being at the chair
    // means the action put it there.
    EXPECT_EQ(client->BaseView()->Position(), hallSlots[2]->transform().position());
    client->Animation()->OnAnimationFinished();
    EXPECT_EQ(machine->State(), "YES");
}

TEST_F(ActionsWorld, SmallChecksAndTheLastActions) {
    EXPECT_EQ(Run(R"({"action": "PeopleHasActiveRequest", "yesEvent": "YES", "noEvent": "NO"})"), "NO");
    // "Flag" was declared without a value, so the first answer is the false one. The same machine
    // then runs again with the variable set, as a new one would start from the declared value.
    EXPECT_EQ(Run(R"({"action": "CheckFsmBool", "variable": "$Flag", "trueEvent": "YES", "falseEvent": "NO"})"), "NO");
    machine->Set("Flag", true);
    EXPECT_EQ(machine->Run(), "YES");

    Run(R"({"action": "PeopleAssociateToZone", "zoneId": "NOWHERE"})");
    // An unknown zone leaves the client without an association and does not stop the graph.
    EXPECT_EQ(Zone(), "");
    Run(R"({"action": "PeopleAssociateToZone", "zoneId": "O2"})");
    EXPECT_EQ(Zone(), "O2");
    Run(R"({"action": "PeopleFreeAssociatedZone"})");
    EXPECT_EQ(Zone(), "");

    {
        LogCapture log; // the test has no bubbles to show: the client says which it would show
        Run(R"({"action": "ClientShowAngry", "alert": "SIT"})");
        // This action carries no alert of its own and asks for the "PROCEDURE" bubble, whereas the
        // one above takes its kind from the graph.
        Run(R"({"action": "ClientShowOfficeAlert"})");
        EXPECT_TRUE(log.Contains("no alert bubble of kind SIT"));
        EXPECT_TRUE(log.Contains("no alert bubble of kind PROCEDURE"));
    }
    Run(R"({"action": "ClientDispose"})");
    // Disposing of a client goes through the clients system. The one bound here just notes it, so
    // the client can still be used below.
    EXPECT_EQ(clients.removed, (Strings{"TRAFFIC"}));

    {
        LogCapture log;
        // The id is joined in without quotes, so it reaches the action as a number. An unknown
        // zone must end in a log line here.
        Run(R"({"action": "PeopleTrySendEventToZone", "peopleId": )" + std::to_string(client->Id()) +
            R"(, "zoneId": "NOWHERE", "eventNameToSend": "PING"})");
        EXPECT_TRUE(log.Contains("No zone with id NOWHERE found."));
    }
    // The id is copied first because the client is gone after the action, and its pointer must not
    // be used from then on.
    const std::int32_t id = client->Id();
    Run(R"({"action": "PeopleDispose"})");
    EXPECT_EQ(container.Resolve<Tamsel::People::IPeopleSystem>().Find(id), nullptr);
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
