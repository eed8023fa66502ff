// The reception and its booths over the zones registry: which booth may take a client, the line the booths
// take clients from, the booth's job duration and the clients the season sends away.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Bonuses/Testing/BonusesWorld.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Game/Zones/Reception/ReceptionPersistentModel.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/BrovanZonesTimedJobDurationProvider.h"
#include "Game/Zones/Reception/AreThereFreeSlotsQueueConditionsController.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Secondary/IImprovementTierProgress.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "Modules/Zones/Runtime/Tests/ZoneViewFixture.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "packages/queue/Runtime/Secondary/IQueueElement.h"
#include "packages/queue/Runtime/Secondary/QueueView.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Zones::ReceptionBoothController;
using Game::Zones::ReceptionController;
using Zones::eSlotType;
using Strings = std::vector<std::string>;

// Carries nothing but its type. Type() gives the enum as an integer, which is the number the tests
// compare with 1 to find the client's place.
struct Slot : Tamsel::Zones::ISlotView {
    explicit Slot(eSlotType type) : type(type) {}
    std::int32_t Type() const override { return static_cast<std::int32_t>(type); }
    glm::vec3 Position() const override { return {}; }
    glm::quat Rotation() const override { return {}; }
    Tamsel::Zones::ISlotView* SlotDependency() const override { return nullptr; }
    eSlotType type;
};

// A client of a procedure type; it notes when it is sent away.
class Client : public People::BrovanPeopleController, public Zones::IZoneClient {
public:
    // The list is held by reference and shared by all the lobby's clients, so ids land in it in
    // the order the clients are sent away.
    Client(std::int32_t id, const People::BrovanPeopleStaticModel& row, std::string type, Strings& gone)
        : BrovanPeopleController(std::make_unique<People::BrovanPeopleModel>(id, row)), type(std::move(type)),
          gone(gone) {
        Initialize();
    }
    // Pairs with Initialize() in the constructor. It runs here, not in a base class, so the
    // procedure type is still alive while the client is disposed.
    ~Client() override { Dispose(); }
    const std::string& ProcedureType() const override { return type; }
    // Only notes the id. The client leaves no line or booth by itself and the object lives on, so
    // when a test finds it gone from either, the zones' own code removed it.
    void DeassociateAndDispose() override { gone.push_back(std::to_string(Id())); }

private:
    std::string type;
    Strings& gone;
};

// The booth as the reception hands it a person.
People::BrovanPeopleController& AsPerson(Client& client) { return client; }

// The reception on a view with a line of four places and booths below it, each with a worker's and a client's
// place; bonuses and the season are the test's.
struct Lobby {
    // Kinds, rows and bindings are all in place before the first zone is created, and the
    // reception gets its level before its view is bound.
    Lobby() {
        Game::Zones::BrovanZonesGameInstaller::AddKinds(t.kinds);
        t.Row("RECEPTION", 2).controllerType = "Reception";
        // Must stay a reference: the settings below have to reach the row kept by the context, not
        // a copy.
        Zones::BrovanZoneStaticModel& booth = t.Row("BOOTH", 2);
        booth.controllerType = "ReceptionBooth";
        booth.workerType = "RECEPTIONIST";
        // A duration asked for with index 0 is the first entry, 10.
        booth.jobDuration = {10, 8};
        // Both services are bound as the lobby's own members, so a test can change the season or
        // add bonuses after construction and the zones see it.
        t.zones.container.Bind<Season::ISeasonProceduresFeature>().FromInstance(season);
        t.zones.container.Bind<Game::Bonuses::BrovanBonusesService>().FromInstance(bonuses.service);
        clientRow.id = clientRow.type = "CLIENT";
        receptionistRow.id = receptionistRow.type = "RECEPTIONIST";

        for (const char* level : {"Room_01", "Room_02"}) scene.Template(level);
        Zones::BrovanZoneView& view = scene.View<Zones::BrovanZoneView>("RECEPTION_01");
        view.hasQueue = true;
        view.queueShouldStartOpen = true;
        Platform::Engine::SceneObject& line = scene.world.CreateObject("Queue", &view.gameObject());
        // Four places and a door. The fullest line in these tests is four clients, so a test that
        // needs a fifth must add a point here.
        for (const char* point : {"P1", "P2", "P3", "P4", "Door"}) scene.world.CreateObject(point, &line);
        view.queueView = &line.AddComponent<Tamsel::Queue::QueueView>();
        // The cast gives null unless the row's controller type produced a ReceptionController, and
        // the next line uses the result unchecked.
        reception = dynamic_cast<ReceptionController*>(t.zones.zones().Create("RECEPTION_01", "RECEPTION"));
        reception->Model().level = 1;
        reception->BindView(view);
    }

    // Makes a built booth under the reception, with a receptionist unless told otherwise. The
    // registry creates the zone and the caller gets only a reference. Each id should be used once
    // per lobby.
    ReceptionBoothController& Booth(const std::string& id, bool staffed = true) {
        auto* booth = dynamic_cast<ReceptionBoothController*>(t.zones.zones().Create(id, "BOOTH"));
        booth->Model().level = 1;
        Tamsel::Zones::Testing::RecordingZoneView& view = t.zones.View(id, "BOOTH");
        // The view keeps raw pointers while the lobby owns the places. Each place is allocated on
        // its own, so growth of the vector does not move it.
        slots.push_back(std::make_unique<Slot>(eSlotType::Worker));
        view.slots.push_back(slots.back().get());
        slots.push_back(std::make_unique<Slot>(eSlotType::Client));
        view.slots.push_back(slots.back().get());
        booth->BindView(view);
        // Puts the booth below the reception. The booth's check that its reception is built, the
        // reception's work speed bonus and the search for free places all depend on this link.
        reception->Hierarchy().Add(booth);
        if (staffed) {
            // Ids start at 100, since the size is read before the new entry is added: 100, then
            // 101. Client ids start at 1, so the two stay apart in these small lobbies.
            receptionists.push_back(
                std::make_unique<Employees::EmployeeController>(std::make_unique<Employees::EmployeeModel>(
                    100 + static_cast<int>(receptionists.size()), receptionistRow)));
            booth->AssignEmployee(*receptionists.back());
        }
        return *booth;
    }
    // Makes a client that is in no line yet. Ids follow creation order from 1, so client "1" is
    // clients[0]; the expected lists in the tests rely on this.
    Client& Walks(const std::string& type) {
        clients.push_back(std::make_unique<Client>(static_cast<int>(clients.size()) + 1, clientRow, type, gone));
        return *clients.back();
    }
    // A client that joins the line.
    Client& Arrives(const std::string& type) {
        Client& client = Walks(type);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(reception->GetZoneQueueSubController().TryToEnqueue(*client.Queue()));
        return client;
    }
    // The clients in the line, front first.
    Strings Line() const {
        Strings ids;
        const Tamsel::Queue::QueueController& queue = *reception->GetZoneQueueSubController().Queue();
        // Elements that are not people are skipped, so the result can be shorter than the queue's
        // own count.
        for (std::int32_t i = 0; i < queue.QueueCount(); ++i)
            if (auto* place = dynamic_cast<People::PeopleQueueSubController*>(queue.ElementAt(i)))
                ids.push_back(std::to_string(place->Person().Id()));
        return ids;
    }

    // Members are destroyed in reverse order, so the scene, with the reception's view in it,
    // outlasts the zones in the context below.
    Zones::Testing::ZoneViewFixture scene;
    Zones::Testing::GameZoneTestContext t;
    Game::Bonuses::Testing::BonusesWorld bonuses;
    Season::Testing::FakeSeasonProceduresFeature season;
    // Declared ahead of the receptionists and clients built from these rows, so the rows are
    // destroyed after them.
    People::BrovanPeopleStaticModel clientRow, receptionistRow;
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<std::unique_ptr<Employees::EmployeeController>> receptionists;
    std::vector<std::unique_ptr<Client>> clients;
    Strings gone;
    // Not owned; the zones registry creates it. Null until the constructor has run.
    ReceptionController* reception = nullptr;
};

// Each case spoils one condition of a booth that is otherwise ready, so a refusal can only come
// from that condition.
TEST(ReceptionBooth, TakesAClientOnlyBuiltUnderABuiltReceptionStaffedAndWithItsClientPlaceFree) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas must capture nothing and reach everything through
        // the two parameters.
        void (*change)(Lobby&, ReceptionBoothController&);
        bool canRequest;
    };
    const Case cases[] = {
        {"everything in place", [](Lobby&, ReceptionBoothController&) {}, true},
        {"booth not built", [](Lobby&, ReceptionBoothController& b) { b.Model().level = 0; }, false},
        {"reception not built", [](Lobby& l, ReceptionBoothController&) { l.reception->Model().level = 0; }, false},
        {"client place taken",
         [](Lobby&, ReceptionBoothController& b) {
             // Takes the place under an id with no client behind it, so the occupied place alone
             // has to cause the refusal.
             b.Slots().FindSlots([](const Tamsel::Zones::SlotController& s) { return s.Type() == 1; })[0]->Associate(9);
         },
         false},
        {"no receptionist", [](Lobby&, ReceptionBoothController& b) { b.FreeEmployee(); }, false},
        {"a client already",
         [](Lobby& l, ReceptionBoothController& b) { b.AssociateClient(AsPerson(l.Walks("TRAFFIC"))); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no change carries over to the next.
        Lobby lobby;
        ReceptionBoothController& booth = lobby.Booth("BOOTH_1");
        c.change(lobby, booth);
        EXPECT_EQ(booth.CanRequestClient(), c.canRequest);
    }
}

// The unstaffed booth stays in the lobby throughout, so every client taken is taken for the second
// booth.
TEST(ReceptionBooth, ReleasesTheFirstQueuedClientAndTheOthersMoveUp) {
    Lobby lobby;
    lobby.Booth("BOOTH_1", false);
    for (const char* type : {"TRAFFIC", "DIVORCE", "HACKING"}) lobby.Arrives(type);
    lobby.t.zones.zones().Tick(0.016f);
    EXPECT_EQ(lobby.Line(), (Strings{"1", "2", "3"})) << "no receptionist, nobody taken";

    ReceptionBoothController& booth = lobby.Booth("BOOTH_2");
    // One tick takes one client, although three wait: client 1 leaves the front and 2 moves up.
    lobby.t.zones.zones().Tick(0.016f);
    EXPECT_EQ(lobby.Line(), (Strings{"2", "3"}));
    // The tick took client 1 out of the line; the test then hands it to the booth itself, which
    // makes the booth busy for the next tick.
    booth.AssociateClient(AsPerson(*lobby.clients[0]));
    lobby.t.zones.zones().Tick(0.016f);
    EXPECT_EQ(lobby.Line(), (Strings{"2", "3"})) << "serving one client";
    booth.MakeClientLeave();
    EXPECT_FALSE(booth.HasClient());
}

TEST(ReceptionBooth, WorkSpeedBonusesShortenTheJobDownToATenth) {
    Lobby lobby;
    ReceptionBoothController& booth = lobby.Booth("BOOTH_1");
    Game::Zones::BrovanZonesTimedJobDurationProvider durations;
    EXPECT_FLOAT_EQ(durations.GetJobDuration(booth, 0), 10.0f);
    // The key starts with the id of the reception, not of the booth, so the booth's duration picks
    // up a bonus of the zone above it: 10 * (1 - 0.7) = 3.
    lobby.bonuses.bonuses.AddToBonus("RECEPTION_01_RECEPTION_WORK_SPEED", 0.7f);
    EXPECT_FLOAT_EQ(durations.GetJobDuration(booth, 0), 3.0f);
    // The two bonuses add up to 1.2, which is cut to 0.9, so 10 * (1 - 0.9) = 1. Without the limit
    // the duration would be negative.
    lobby.bonuses.bonuses.AddToBonus("GLOBAL_WORK_SPEED_RECEPTION", 0.5f);
    EXPECT_FLOAT_EQ(durations.GetJobDuration(booth, 0), 1.0f) << "the reduction stops at 0.9";
}

TEST(Reception, ItsLineNeverTimesOut) {
    // Asks to be timed out after one second and notes if that happens. It is not a person, so
    // Line() would not show it and the test asks the queue directly.
    struct Impatient : Tamsel::Queue::IQueueElement {
        bool HasCustomTimeOut() const override { return true; }
        void OnAssignQueuePosition(const glm::vec3&) override {}
        void OnFinishQueue() override {}
        void OnCloseQueue() override {}
        void OnQueueWaitTimeOut() override { timedOut = true; }
        float GetCustomTimeOut() const override { return 1.0f; }
        bool timedOut = false;
    } impatient;
    // Declared after the impatient element, so the lobby and its queue are destroyed first.
    Lobby lobby;
    // Must stop the test on failure: an element that never joined would also never time out.
    ASSERT_TRUE(lobby.reception->GetZoneQueueSubController().TryToEnqueue(impatient));
    // Each tick is an hour against a wait of one second, so a line that honoured the wait would
    // drop the element on the first tick. There is no booth to take it out either.
    for (int frame = 0; frame < 100; ++frame) lobby.t.zones.zones().Tick(3600.0f);
    EXPECT_FALSE(impatient.timedOut);
    EXPECT_TRUE(lobby.reception->GetZoneQueueSubController().IsEnqueued(impatient));
}

TEST(Reception, WhenTheSeasonEndsOnlyItsClientsLeaveAndTheOthersKeepTheirOrder) {
    Lobby lobby;
    lobby.season.active = true;
    lobby.season.seasonType = "HEIST";
    ReceptionBoothController& seasonal = lobby.Booth("BOOTH_1");
    ReceptionBoothController& base = lobby.Booth("BOOTH_2");
    // These get ids 1 to 4, so the season's clients in the line are 2 and 4. The two made for the
    // booths below are 5 and 6.
    for (const char* type : {"TRAFFIC", "HEIST", "DIVORCE", "HEIST"}) lobby.Arrives(type);
    seasonal.AssociateClient(AsPerson(lobby.Walks("HEIST")));
    base.AssociateClient(AsPerson(lobby.Walks("HACKING")));
    lobby.reception->CheckForceExitQueueClients();
    seasonal.CheckForceExitCurrentClient();
    EXPECT_TRUE(lobby.gone.empty()) << "the season still runs";

    // Only the flag changes; the season type stays HEIST, the type whose clients must now go.
    lobby.season.active = false;
    // The line is checked before the booths, which is why the expected list has 2 and 4 ahead of
    // 5.
    lobby.reception->CheckForceExitQueueClients();
    seasonal.CheckForceExitCurrentClient();
    base.CheckForceExitCurrentClient();

    EXPECT_EQ(lobby.gone, (Strings{"2", "4", "5"}));
    EXPECT_EQ(lobby.Line(), (Strings{"1", "3"}));
    EXPECT_FALSE(seasonal.HasClient());
    EXPECT_TRUE(base.HasClient());
}

TEST(Reception, KeepsItsImprovementTierAsLoadedThroughTheSave) {
    Tamsel::Json::Testing::JsonTestSystem json;
    // The stored level is 2 while the lobby builds its reception at 1, so the level check below
    // shows that loading reached the zone that already existed.
    const std::string stored = R"({"zones": {"RECEPTION_01": {"$type": "ReceptionPersistentModel", "id": "RECEPTION_01",
        "templateId": "RECEPTION", "level": 2, "improvements": {"staticId": "RECEPTION_TIER_2",
        "improvements": {"CHAIRS": {"staticId": "CHAIRS", "level": 3}}, "lastGivenPrize": 1}}}})";
    Game::BrovanGamePersistentModel loaded;
    ASSERT_TRUE(json.json.PopulateObject(stored, loaded));
    Lobby lobby;
    Game::Zones::BrovanZonesSystemPersistentService zonesSave(lobby.t.zones.zones());
    zonesSave.LoadPersistentData(loaded.zones);
    EXPECT_EQ(lobby.reception->Model().level, 2);
    EXPECT_FLOAT_EQ(lobby.reception->GetImprovementSubController().CurrentTierProgress(), 1.0f)
        << "counted complete until the improvements are built";

    Game::BrovanGamePersistentModel root;
    // A fresh root takes only what the zones generate, so the values checked below have passed
    // through the live reception and are not left over from the loaded model.
    root.zones = *zonesSave.GeneratePersistentData();
    // Kept as a copy, because the parsed document is a temporary that is gone after this
    // statement.
    const nlohmann::json saved = nlohmann::json::parse(*json.json.SerializeObject(root))["zones"]["RECEPTION_01"];
    EXPECT_EQ(saved["$type"], "ReceptionPersistentModel");
    EXPECT_EQ(saved["improvements"]["staticId"], "RECEPTION_TIER_2");
    EXPECT_EQ(saved["improvements"]["improvements"]["CHAIRS"]["level"], 3);
    EXPECT_EQ(saved["improvements"]["lastGivenPrize"], 1);
}

TEST(AreThereFreeSlots, LooksThroughTheOwnerAndEveryZoneBelowIt) {
    Lobby lobby;
    ReceptionBoothController& first = lobby.Booth("BOOTH_1");
    ReceptionBoothController& second = lobby.Booth("BOOTH_2");
    Game::Zones::AreThereFreeSlotsQueueConditionsController conditions(*lobby.reception, eSlotType::Client);
    // Without an argument the type given to the constructor is used. The reception's view was
    // given no places here, so both come from the booths.
    EXPECT_EQ(conditions.GetFreeSlots().size(), 2u);
    for (ReceptionBoothController* booth : {&first, &second})
        booth->Slots().FindSlots([](const Tamsel::Zones::SlotController& s) { return s.Type() == 1; })[0]->Associate(7);
    EXPECT_FALSE(conditions.ShouldDequeue());
    // An explicit type replaces the constructor's. Both booths are staffed and still count as
    // free, so assigning a receptionist does not by itself take the worker's place.
    EXPECT_EQ(conditions.GetFreeSlots(eSlotType::Worker).size(), 2u);
}

} // namespace
