// The delivery booth: its filter's choices and steps, its filter through the save, the trolley's room, the
// trolley object, its worker's speed after an improvement and its trolley after a build.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Zones/BrovanZonesEventsListenerProxy.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Delivery/DeliveryBoothModel.h"
#include "Game/Zones/Delivery/DeliveryBoothPersistentModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeModel.h"
#include "Modules/Employees/Runtime/Secondary/IDeliveryWorker.h"
#include "Modules/Investigation/Runtime/Testing/HeldRecordInvestigationSystem.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Zones::DeliveryBoothController;
using Game::Zones::eDocumentsToRetrieve;
using Choices = std::vector<eDocumentsToRetrieve>;

// Checks the delivery booth over a test registry of zones: which documents its filter can step
// through, whether the filter survives a save and a load, how much the trolley holds, and which
// refreshes reach the worker. A Firm makes the storage rooms and then the booth BOOTH_01, and the
// cases drive that booth directly or through the save and event services. Worker is a minimal
// employee that counts the two refresh calls, so a test can tell that a call arrived once.
class Worker : public Employees::EmployeeController, public Employees::IDeliveryWorker {
public:
    explicit Worker(const People::BrovanPeopleStaticModel& row)
        : EmployeeController(std::make_unique<Employees::EmployeeModel>(100, row)) {}
    void RefreshMovementSpeed() override { ++speedRefreshes; }
    void RefreshTrolleyLevel() override { ++trolleyRefreshes; }
    int speedRefreshes = 0;
    int trolleyRefreshes = 0;
};

// A booth of capacity 4 (unless told) and storage rooms of the kinds a case builds.
struct Firm {
    // The kinds are added before any zone is created, so that the row's controllerType can give a
    // DeliveryBoothController. The capacity list is read by level: at level 1 the default {4, 6}
    // gives 4.
    explicit Firm(const std::vector<std::string>& builtRooms = {}, std::vector<std::int32_t> capacity = {4, 6}) {
        Game::Zones::BrovanZonesGameInstaller::AddKinds(t.kinds);
        Zones::BrovanZoneStaticModel& booth = t.Row("BOOTH", 2);
        booth.controllerType = "DeliveryBooth";
        booth.capacity = std::move(capacity);
        for (const char* type : {"Paralegal", "Archive", "Detective"}) t.Row(type, 2).zoneType = type;
        for (const std::string& type : builtRooms) t.zones.zones().Create(type + "_ROOM", type)->Model().level = 1;
        this->booth = dynamic_cast<DeliveryBoothController*>(t.zones.zones().Create("BOOTH_01", "BOOTH"));
        this->booth->Model().level = 1;
    }
    // The filters a booth passes through, stepping from ALL.
    Choices Steps(int count, bool forward) {
        Choices seen;
        for (int i = 0; i < count; ++i) {
            // The step comes before the reading, so the starting filter is not in the list, and a
            // second call goes on from where the first one stopped.
            booth->ChangeDocumentToRetrieve(t.zones.zones(), forward);
            seen.push_back(booth->DocumentsToRetrieve());
        }
        return seen;
    }

    Zones::Testing::GameZoneTestContext t;
    DeliveryBoothController* booth = nullptr;
};

TEST(DeliveryBooth, StepsThroughTheDocumentsOfTheBuiltStorageRooms) {
    using E = eDocumentsToRetrieve;
    struct Case {
        std::vector<std::string> rooms;
        // True in the cases with two storage rooms, false with one or none, though with one room
        // the filter can still be stepped.
        bool shown;
        // Each forward run ends on ALL, so the backward run starts there and its first step wraps
        // to the last choice: with Paralegal and Archive rooms it gives ARCHIVE, then PARALEGAL.
        // With no rooms ALL is the sole choice and a step stays on it.
        Choices forward, backward;
    };
    const std::vector<Case> cases{
        {{"Paralegal"}, false, {E::PARALEGAL, E::ALL}, {E::PARALEGAL}},
        {{"Paralegal", "Archive"}, true, {E::PARALEGAL, E::ARCHIVE, E::ALL}, {E::ARCHIVE, E::PARALEGAL}},
        {{"Archive", "Detective"}, true, {E::ARCHIVE, E::DETECTIVE, E::ALL}, {E::DETECTIVE}},
        {{}, false, {E::ALL}, {E::ALL}},
    };
    for (const Case& c : cases) {
        Firm firm(c.rooms);
        const std::string label = c.rooms.empty() ? "no rooms" : c.rooms.back();
        EXPECT_EQ(DeliveryBoothController::CanShowDocumentChoice(*firm.booth, firm.t.zones.zones()), c.shown) << label;
        EXPECT_EQ(firm.Steps(static_cast<int>(c.forward.size()), true), c.forward) << label;
        EXPECT_EQ(firm.Steps(static_cast<int>(c.backward.size()), false), c.backward) << label;
    }
    Firm unbuilt({"Archive"});
    // A room at level 0 counts as not built, so its documents drop out and ALL alone remains.
    unbuilt.t.zones.zones().Find("Archive_ROOM")->Model().level = 0;
    EXPECT_EQ(DeliveryBoothController::AvailableChoices(unbuilt.t.zones.zones()), Choices{E::ALL});
    EXPECT_FALSE(DeliveryBoothController::CanChangeDocumentChoice(*unbuilt.booth, false));
    EXPECT_TRUE(DeliveryBoothController::CanChangeDocumentChoice(*unbuilt.booth, true));
    // The filter changes once "DELIVERY_CONTROL" is researched.
    struct Research : Investigation::Testing::HeldRecordInvestigationSystem {
        bool IsInvestigationUnlocked(const std::string& id) const override { return unlocked.count(id) > 0; }
        std::set<std::string> unlocked;
    } research;
    EXPECT_FALSE(DeliveryBoothController::CanChangeDocumentChoice(*unbuilt.booth, research));
    research.unlocked = {"STATS_1"};
    EXPECT_FALSE(DeliveryBoothController::CanChangeDocumentChoice(*unbuilt.booth, research));
    research.unlocked = {"DELIVERY_CONTROL"};
    EXPECT_TRUE(DeliveryBoothController::CanChangeDocumentChoice(*unbuilt.booth, research));
}

TEST(DeliveryBooth, KeepsItsFilterThroughTheSave) {
    struct Case {
        // JSON text put in right after the level, so it brings its own leading comma; the empty
        // string leaves the field out. An absent filter loads as ALL, and so does 9.
        std::string filterField;
        eDocumentsToRetrieve loaded;
    };
    for (const Case& c :
         {Case{R"(, "documentsToRetrieve": 2)", eDocumentsToRetrieve::ARCHIVE}, Case{"", eDocumentsToRetrieve::ALL},
          Case{R"(, "documentsToRetrieve": 9)", eDocumentsToRetrieve::ALL}}) {
        Tamsel::Json::Testing::JsonTestSystem json;
        const std::string stored = R"({"zones": {"BOOTH_01": {"$type": "DeliveryBoothPersistentModel", "id": "BOOTH_01",
            "templateId": "BOOTH", "level": 2)" +
                                   c.filterField + "}}}";
        Game::BrovanGamePersistentModel loaded;
        ASSERT_TRUE(json.json.PopulateObject(stored, loaded));
        Firm firm;
        Game::Zones::BrovanZonesSystemPersistentService zonesSave(firm.t.zones.zones());
        zonesSave.LoadPersistentData(loaded.zones);
        EXPECT_EQ(firm.booth->DocumentsToRetrieve(), c.loaded) << c.filterField;

        Game::BrovanGamePersistentModel root;
        root.zones = *zonesSave.GeneratePersistentData();
        const nlohmann::json saved = nlohmann::json::parse(*json.json.SerializeObject(root))["zones"]["BOOTH_01"];
        EXPECT_EQ(saved["$type"], "DeliveryBoothPersistentModel");
        // The filter in force is written back, not the number that was read: a stored 9 comes out
        // as the value of ALL.
        EXPECT_EQ(saved["documentsToRetrieve"], static_cast<int>(c.loaded));
    }
}

TEST(DeliveryBooth, ItsTrolleyHoldsItsCapacityAndNoCapacityHoldsWithoutLimit) {
    Firm firm;
    EXPECT_EQ(firm.booth->SpaceLeft(), 4);
    EXPECT_TRUE(firm.booth->TryAddElement("PARALEGAL", 3));
    EXPECT_EQ(firm.booth->SpaceLeft(), 1);
    // One place is left, yet adding 5 is accepted: the booth is full afterwards, and asking for 9
    // of PARALEGAL gives back the 3 that were put in.
    EXPECT_TRUE(firm.booth->TryAddElement("ARCHIVE", 5));
    EXPECT_TRUE(firm.booth->IsFull());
    EXPECT_EQ(firm.booth->RemoveMaxElementsPossible("PARALEGAL", 9), 3);

    // Zero and a negative capacity both mean no limit: 50 elements leave the booth not full, and
    // the space left is the largest 32-bit integer, not a difference.
    for (std::int32_t capacity : {0, -2}) {
        Firm unlimited({}, {capacity});
        EXPECT_TRUE(unlimited.booth->TryAddElement("PARALEGAL", 50));
        EXPECT_FALSE(unlimited.booth->IsFull());
        EXPECT_EQ(unlimited.booth->SpaceLeft(), std::numeric_limits<std::int32_t>::max()) << capacity;
    }
}

TEST(DeliveryBooth, WithoutATrolleyObjectTheTrolleyIsIgnored) {
    Firm firm;
    firm.booth->BindView(firm.t.zones.View("BOOTH_01", "BOOTH"));
    // The bound view has no trolley object, so switching the trolley off changes nothing and
    // TrolleyActive still answers true.
    firm.booth->SetTrolleyActive(false);
    EXPECT_TRUE(firm.booth->TrolleyActive()) << "nothing remembered";
}

TEST(DeliveryBooth, AnImprovementUpgradeRefreshesItsWorkersSpeedAndAFinishedBuildItsTrolley) {
    Firm firm;
    People::BrovanPeopleStaticModel row;
    row.id = row.type = "DELIVERY";
    Worker worker(row);
    Game::Zones::BrovanZonesEventsListenerProxy events(firm.t.zones.container);
    // With no worker assigned both refreshes must pass without touching anyone; the counts of 1
    // below come from the second pair of calls alone.
    firm.booth->RefreshAfterImprovementUpgrade();
    events.OnZoneBuildFinished(*firm.booth);
    firm.booth->AssignEmployee(worker);
    firm.booth->RefreshAfterImprovementUpgrade();
    events.OnZoneBuildFinished(*firm.booth);
    EXPECT_EQ(worker.speedRefreshes, 1);
    EXPECT_EQ(worker.trolleyRefreshes, 1);
    // The worker is declared after the firm and so is destroyed before it; freeing it here keeps
    // the booth from holding a worker that is gone.
    firm.booth->FreeEmployee();
}

} // namespace
