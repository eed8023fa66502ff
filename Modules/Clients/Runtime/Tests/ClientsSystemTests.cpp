// The clients registry over a people world of fake views: clients made for a type, their alert bubbles, leaving,
// and a save that keeps only the clients a zone holds and restores them into their zones.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Clients/Runtime/Primary/ClientsSystem.h"
#include "Modules/Clients/Runtime/Secondary/IClientAlertBubbleView.h"
#include "Modules/Clients/Runtime/Secondary/IClientAlertBubbleViewPool.h"
#include "Modules/Clients/Runtime/Secondary/IClientControllerIdProvider.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Zones/Runtime/Testing/FakeOfficeRoom.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"

#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Clients;
using Tamsel::Brovan::People::Testing::PeopleLayerTestWorld;

// Records what a client does to its bubble: the parent it was bound to and the procedure type of
// each Show, in call order.
struct Bubble : IClientAlertBubbleView {
    explicit Bubble(eClientAlert alert) : alert(alert) {}
    eClientAlert Alert() const override { return alert; }
    void BindView(Platform::Engine::Transform* value) override { parent = value; }
    void Show(const std::string& procedureType) override { shown.push_back(procedureType); }
    void Hide() override {}
    eClientAlert alert;
    Platform::Engine::Transform* parent = nullptr;
    std::vector<std::string> shown;
};

// Makes a new bubble on each Spawn and never reuses one, so the size of made is the number of
// spawns. It owns the bubbles until it is destroyed, which keeps them readable after a client has
// given them back.
struct BubblePool : IClientAlertBubbleViewPool {
    IClientAlertBubbleView* Spawn(eClientAlert alert) override {
        made.push_back(std::make_unique<Bubble>(alert));
        return made.back().get();
    }
    // Only the kind is noted, enough to check what came back and in which order.
    void Despawn(IClientAlertBubbleView& view) override { returned.push_back(view.Alert()); }
    std::vector<std::unique_ptr<Bubble>> made;
    std::vector<eClientAlert> returned;
};

// Two types with different rows let a test see that the row follows from the type: ELECTION gives
// VOTER, any other type CLIENT.
struct Ids : IClientControllerIdProvider {
    std::string GetClientId(const std::string& procedureType) const override {
        return procedureType == "ELECTION" ? "VOTER" : "CLIENT";
    }
};

// A plain zone, and an office that is also a zone.
struct Zone : Tamsel::Zones::ZoneController {
    explicit Zone(const std::string& id)
        : ZoneController(
              std::make_unique<Tamsel::Zones::ZoneModel>(id, std::make_shared<Tamsel::Zones::ZoneStaticModel>())) {}
};
// One object is both zone and office, so the cast from the zone to an office room in Reassociate
// succeeds here and fails for a plain Zone.
struct OfficeZone : Zone, Tamsel::Brovan::Zones::Testing::FakeOfficeRoom {
    explicit OfficeZone(const std::string& id) : Zone(id), FakeOfficeRoom(id) {}
};

// Zones held in a map that the tests fill directly; only the two Find overloads do real work, as
// they are what the clients registry calls.
struct Zones : Tamsel::Zones::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    Tamsel::Zones::ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    Tamsel::Zones::ZoneController* Find(const std::string& id) const override {
        auto it = zones.find(id);
        return it == zones.end() ? nullptr : it->second.get();
    }
    // Gives the matching zones in id order; the capacity count passes a filter that accepts them
    // all.
    std::vector<Tamsel::Zones::ZoneController*> Find(const Filter& filter) const override {
        std::vector<Tamsel::Zones::ZoneController*> found;
        for (const auto& [id, zone] : zones)
            if (filter(*zone)) found.push_back(zone.get());
        return found;
    }
    Tamsel::Zones::ZoneController* FindFirst(const Filter&) const override { return nullptr; }
    std::map<std::string, std::unique_ptr<Zone>> zones;
};

// People rows whose controller type "ClientController" makes clients; any other row a plain person.
class ClientsWorld : public PeopleLayerTestWorld {
public:
    // Both rows are of the client kind, so a test can turn CLIENT into a plain person by emptying
    // its controller type.
    ClientsWorld() {
        AddRow("CLIENT", "CLIENT").controllerType = "ClientController";
        AddRow("VOTER", "CLIENT").controllerType = "ClientController";
        // Bound before any client is made, since a client gets its pool from this container.
        container.Bind<IClientAlertBubbleViewPool>().FromInstance(static_cast<IClientAlertBubbleViewPool&>(pool));
    }
    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override {
        const auto* row =
            dynamic_cast<const Tamsel::Brovan::People::BrovanPeopleStaticModel*>(FindPeopleStaticModel(templateId));
        // A missing row or another controller type falls back to the plain person of the base
        // world.
        if (row && row->controllerType == "ClientController") return std::make_unique<ClientModel>(id, *row);
        return PeopleLayerTestWorld::CreateModel(id, templateId);
    }
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        // The choice follows the model made by CreateModel, so a model and its controller are
        // always of the same kind.
        if (!dynamic_cast<ClientModel*>(model.get())) return PeopleLayerTestWorld::CreateController(std::move(model));
        // Made through the container rather than with make_unique, so that its services and the
        // bubble pool are injected.
        auto client = container.Instantiate<ClientController>();
        client->SetModel(std::move(model));
        return client;
    }
    BubblePool pool;
};

class ClientsSystemTest : public ::testing::Test {
protected:
    // Starts each test with one plain zone and one office, which gives the firm at least two
    // places.
    ClientsSystemTest() {
        zones.zones["RECEPTION_01"] = std::make_unique<Zone>("RECEPTION_01");
        auto office = std::make_unique<OfficeZone>("TRAFFIC_OFFICE_01");
        // The plain pointer is taken before the move, as the map then owns the office and knows it
        // only as a Zone.
        officeRoom = office.get();
        zones.zones["TRAFFIC_OFFICE_01"] = std::move(office);
        clients.Initialize();
    }

    // Ties the client to the zone only; a test that wants it served sets beingProcessed itself.
    void Associate(ClientController& client, const std::string& zoneId) {
        client.AssociatedZone()->AssociateZone(zones.Find(zoneId));
    }
    // The record written and read back as text.
    ClientsSystemPersistentModel RoundTrip(const ClientsSystemPersistentModel& record) {
        // Going through text shows that the fields survive the JSON description, not just a copy
        // in memory.
        auto text = json.json.SerializeObject(record);
        auto read = json.json.DeserializeObject<ClientsSystemPersistentModel>(*text);
        return *read;
    }
    // Reads the types from a fresh save, so clients without a zone do not appear in the list.
    std::vector<std::string> RegisteredTypes() {
        std::vector<std::string> types;
        for (const auto& saved : clients.GeneratePersistentData().clients) types.push_back(saved.procedureTypeString);
        return types;
    }

    // The world, zones and ids come before the registry because it keeps references to them:
    // members are built in this order and destroyed in reverse.
    ClientsWorld world;
    Zones zones;
    Ids ids;
    ClientsSystem clients{world.system(), zones, ids};
    OfficeZone* officeRoom = nullptr;
    Tamsel::Json::Testing::JsonTestSystem json;
};

TEST_F(ClientsSystemTest, AClientIsMadeFromItsTypesRowAndRegisteredInTheWorld) {
    ClientController* client = clients.CreateClient("DIVORCE");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->ProcedureType(), "DIVORCE");
    EXPECT_EQ(client->clientModel()->brovanStaticModel.id, "CLIENT");
    // A view shows that the client was spawned, not merely created.
    EXPECT_NE(client->BaseView(), nullptr);
    EXPECT_FALSE(client->clientModel()->beingProcessed);
    // Another type leads to another row, which proves that the id provider is asked.
    EXPECT_EQ(clients.CreateClient("ELECTION")->clientModel()->brovanStaticModel.id, "VOTER");
    EXPECT_EQ(clients.NumberOfClients(), 2);

    clients.RemoveClient(*client);
    EXPECT_EQ(clients.NumberOfClients(), 1);
}

TEST_F(ClientsSystemTest, ARowThatMakesNoClientGivesNoneAndLeavesNoPersonBehind) {
    // The row still exists but now makes a plain person, which has to be removed again.
    world.rows.at("CLIENT")->controllerType = "";
    EXPECT_EQ(clients.CreateClient("TRAFFIC"), nullptr);
    // Now there is no row at all, and the result must be the same null.
    world.rows.erase("CLIENT");
    EXPECT_EQ(clients.CreateClient("TRAFFIC"), nullptr);
    EXPECT_EQ(clients.NumberOfClients(), 0);
    // No view may remain from either attempt.
    EXPECT_TRUE(world.views.empty());
}

// The second QUEUE alert must show the bubble already held instead of spawning another.
TEST_F(ClientsSystemTest, OneBubblePerAlertKindAllReturnedWhenTheClientGoes) {
    ClientController& client = *clients.CreateClient("HACKING");
    client.ShowAlert(eClientAlert::QUEUE);
    client.ShowAlert(eClientAlert::QUEUE);
    client.ShowAlert(eClientAlert::TIME);
    // Three alerts of two kinds make two bubbles.
    ASSERT_EQ(world.pool.made.size(), 2u);
    // The reused bubble was shown twice, each time with the client's own procedure type.
    EXPECT_EQ(world.pool.made[0]->shown, (std::vector<std::string>{"HACKING", "HACKING"}));
    EXPECT_EQ(client.AlertCount(), 2u);

    clients.RemoveClient(client);
    // QUEUE (3) before TIME (5) is both the spawn order and the key order of the client's map.
    EXPECT_EQ(world.pool.returned, (std::vector<eClientAlert>{eClientAlert::QUEUE, eClientAlert::TIME}));
}

// The client is read after the call, so DeassociateAndDispose must leave it alive; taking it out
// of the registry is a separate step.
TEST_F(ClientsSystemTest, LeavingEndsTheProcessingFreesTheZoneAndTellsTheMachine) {
    ClientController& client = *clients.CreateClient("TRAFFIC");
    Associate(client, "TRAFFIC_OFFICE_01");
    client.clientModel()->beingProcessed = true;
    client.DeassociateAndDispose();
    EXPECT_FALSE(client.clientModel()->beingProcessed);
    EXPECT_FALSE(client.AssociatedZone()->HasZone());
    // The journal's last entry must be the dispose event, so nothing may be journalled after it.
    EXPECT_EQ(world.journal.back(), "root DISPOSE");
}

// Three clients are made, but only the two with a zone reach the record. The save runs in person
// id order, so the DIVORCE client made earlier is expected first.
TEST_F(ClientsSystemTest, TheSaveKeepsZonedClientsAndRestoresThemIntoTheirZones) {
    clients.CreateClient("TRAFFIC"); // still walking in: not saved
    Associate(*clients.CreateClient("DIVORCE"), "RECEPTION_01");
    ClientController& seated = *clients.CreateClient("TRAFFIC");
    Associate(seated, "TRAFFIC_OFFICE_01");
    seated.clientModel()->beingProcessed = true;

    const ClientsSystemPersistentModel saved = RoundTrip(clients.GeneratePersistentData());
    ASSERT_EQ(saved.clients.size(), 2u);
    // The integer form stays 0 even for DIVORCE, whose old number is 1; the type is carried by the
    // text.
    EXPECT_EQ(saved.clients[0].procedureType, 0);
    EXPECT_EQ(saved.clients[0].procedureTypeString, "DIVORCE");
    EXPECT_EQ(saved.clients[0].associatedZoneId, "RECEPTION_01");
    EXPECT_TRUE(saved.clients[1].beingProcessed);

    // A second people world with the same zones stands for a new session, so the office can be
    // checked for the client it gets back.
    ClientsWorld next;
    ClientsSystem restored{next.system(), zones, ids};
    restored.Initialize();
    restored.LoadPersistentData(&saved);
    EXPECT_EQ(restored.NumberOfClients(), 2);
    ASSERT_NE(officeRoom->client, nullptr);
    // One association, although two clients were restored: only the one being processed is handed
    // to the office.
    EXPECT_EQ(officeRoom->associations, 1);
    auto* back = dynamic_cast<ClientController*>(officeRoom->client);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->clientModel()->beingProcessed);
    EXPECT_EQ(back->AssociatedZone()->AssociatedZone(), zones.Find("TRAFFIC_OFFICE_01"));
    // Saving again shows that the restored zones and flags are in the models and not only in the
    // links.
    const auto again = restored.GeneratePersistentData().clients;
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].associatedZoneId, "RECEPTION_01");
    EXPECT_FALSE(again[0].beingProcessed);
}

// Each record takes a different path: an old integer type, a zone that no longer exists, and a
// processing flag on a zone that is no office.
TEST_F(ClientsSystemTest, AnOlderRecordsIntegerTypeAndAZoneThatIsGoneAreRestoredSafely) {
    ClientsSystemPersistentModel saved;
    saved.clients.resize(3);
    saved.clients[0].procedureType = 1; // DIVORCE, no text
    saved.clients[0].associatedZoneId = "RECEPTION_01";
    saved.clients[1].procedureTypeString = "HACKING";
    saved.clients[1].associatedZoneId = "DEMOLISHED_01";
    saved.clients[1].beingProcessed = true;
    saved.clients[2].procedureTypeString = "TRAFFIC";
    saved.clients[2].associatedZoneId = "RECEPTION_01";
    saved.clients[2].beingProcessed = true; // a reception is no office
    // Room in the firm for the three: a zone serves one client at a time.
    zones.zones["HALL_01"] = std::make_unique<Zone>("HALL_01");
    clients.LoadPersistentData(&saved);

    // All three are in the building, even the one whose zone is gone.
    EXPECT_EQ(clients.NumberOfClients(), 3);
    // HACKING is missing because its unknown zone id was cleared, and a client without a zone is
    // not saved.
    EXPECT_EQ(RegisteredTypes(), (std::vector<std::string>{"DIVORCE", "TRAFFIC"}));
    // The reception client was saved as being processed, and the load must have dropped that flag.
    for (const auto& again : clients.GeneratePersistentData().clients) EXPECT_FALSE(again.beingProcessed);
    EXPECT_EQ(officeRoom->client, nullptr);
}

// All the records are valid on their own, so the capacity alone decides how many are restored.
TEST_F(ClientsSystemTest, ClientsPastThePeopleCapacityAreDroppedLogged) {
    ClientsSystemPersistentModel saved;
    saved.clients.resize(500);
    for (ClientPersistentModel& client : saved.clients) {
        client.procedureTypeString = "TRAFFIC";
        client.associatedZoneId = "RECEPTION_01";
    }
    const std::int64_t capacity = clients.PeopleCapacity();
    // Zero places would let the test pass with nobody restored, and 500 or more would drop nobody.
    ASSERT_GT(capacity, 0);
    ASSERT_LT(capacity, 500);
    // Set up before the load, so that the warning is captured.
    Platform::Engine::LogCapture log;
    clients.LoadPersistentData(&saved);
    EXPECT_EQ(clients.NumberOfClients(), capacity);
    EXPECT_TRUE(log.Contains(
        "#Clients# The save holds 500 clients, past the " + std::to_string(capacity) + " places of the firm's zones",
        Platform::Engine::LogType::Warning));
}

} // namespace
