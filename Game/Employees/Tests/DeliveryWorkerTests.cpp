// The delivery workers: which storage room a trip goes to, what it takes, which offices it serves and in what
// order, what is handed over and counted, and what happens to the trolley when the worker is fired or goes.
#include "Game/Bonuses/Testing/BonusesWorld.h"
#include "Game/Employees/Delivery/DeliveryWorkerController.h"
#include "Game/Employees/Delivery/DeliveryWorkers.h"
#include "Game/Employees/Tests/StaffFirm.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Delivery/DeliveryBoothModel.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleView.h"
#include "Modules/Skills/Runtime/Testing/FakeSkillService.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Secondary/IDeliveryOffice.h"
#include "Platform/Engine/World.h"
#include "Platform/Tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Employees::DeliveryWorkerController;
using Game::Employees::eAssignOfficeResult;
using Game::Employees::eAssignStorageToGoResult;
using Game::Employees::eGetDocumentsResult;
using Game::Zones::DeliveryBoothController;
using Game::Zones::StorageRoomController;
using Amounts = std::map<std::string, std::int32_t>;

// An office of a row's procedure type that misses what a test says and keeps what it is handed.
class Office : public Zones::BrovanZoneController, public Zones::IDeliveryOffice {
public:
    using BrovanZoneController::BrovanZoneController;
    const std::string& ProcedureType() const override { return brovanModel()->brovanStaticModel().procedureType; }
    // Works out what is still missing as missing minus received, and leaves out a document once
    // nothing remains: missing 5 with 2 received gives 3, missing 2 with 2 received gives no entry
    // at all.
    Amounts GetNeededDocuments() const override {
        Amounts needed;
        for (const auto& [document, amount] : missing) {
            const auto kept = received.find(document);
            const std::int32_t left = amount - (kept == received.end() ? 0 : kept->second);
            if (left > 0) needed[document] = left;
        }
        return needed;
    }
    glm::vec3 GetDocumentBubblePosition(const std::string&) const override { return glm::vec3(0.0f); }
    // Accepts whatever amount it is given, so an amount above the need would show up in received;
    // keeping to the need is up to the worker.
    bool ReceiveDocuments(const std::string& document, std::int32_t amount) override {
        received[document] += amount;
        return true;
    }
    bool HasClient() const override { return true; }
    bool IsWorkingOnProcedure() const override { return false; }

    // A test sets missing and it is not reduced by a delivery; received only grows, and the need
    // is the difference between the two.
    Amounts missing, received;
};

// The two order lists are what the tests lean on: documents_order decides which storage room comes
// first, procedures_order which offices do.
inline const char* DELIVERY_DATA = R"({"gameData": {"people": {
    "DELIVERY": {"id": "DELIVERY", "type": "DELIVERY", "controller_type": "DeliveryController", "salary": 3,
                 "hire_cost": 10, "is_employee": true, "documents_order": ["PARALEGAL", "ARCHIVE", "DETECTIVE"],
                 "procedures_order": ["TRAFFIC", "DIVORCE"]}
}}})";

// Two TRAFFIC offices and a DIVORCE office, a storage room per document holding 10 of it, and two booths of
// trolleys of 4, each with a hired worker (A and B).
struct DeliveryFirm {
    // Works from data to people: the game data and the kinds first, then the zone rows, then the
    // bindings, then the rooms and offices, and the two workers last, when what they look for is
    // already there.
    DeliveryFirm() {
        EXPECT_TRUE(gameData.SetAndSave("delivery.json", services.signer.Md5(DELIVERY_DATA), DELIVERY_DATA));
        Game::Zones::BrovanZonesGameInstaller::AddKinds(t.kinds);
        // The office rows below name this kind as their controllerType, which is how t.Zone comes
        // to make an Office.
        t.kinds.AddController<Office>("TestOffice");
        Game::Employees::DeliveryWorkers::RegisterPeopleClass(people.classes);
        for (const char* document : {"PARALEGAL", "ARCHIVE", "DETECTIVE"}) {
            Zones::BrovanZoneStaticModel& row = t.Row(std::string(document) + "_STORAGE", 1);
            row.controllerType = "StorageRoom";
            row.documentId = document;
            // With 10 documents put in, a room has space for 10 more, so returned documents
            // normally fit.
            row.capacity = {20};
        }
        Zones::BrovanZoneStaticModel& booth = t.Row("BOOTH", 2);
        booth.controllerType = "DeliveryBooth";
        booth.workerType = "DELIVERY";
        // The booths are made at level 1, so their trolleys hold 4; the 6 belongs to level 2.
        booth.capacity = {4, 6};
        for (const char* type : {"TRAFFIC", "DIVORCE"}) {
            Zones::BrovanZoneStaticModel& row = t.Row(std::string(type) + "_OFFICE", 1);
            row.controllerType = "TestOffice";
            row.procedureType = type;
        }
        Platform::DI::DiContainer& c = t.zones.container;
        c.Bind<Tamsel::Brovan::Employees::EmployeesSystem>().FromInstance(employees);
        c.Bind<Season::ISeasonProceduresFeature>().FromInstance(season);
        // The workers are made by the people's container.
        Platform::DI::DiContainer& p = people.container;
        p.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(t.zones.zones());
        p.Bind<Tamsel::Brovan::Employees::IEmployeesSystem>().FromInstance(
            static_cast<Tamsel::Brovan::Employees::IEmployeesSystem&>(employees));
        p.Bind<Game::Statistics::BrovanStatisticsService>().FromInstance(statistics);
        p.Bind<Game::Bonuses::BrovanBonusesService>().FromInstance(bonuses.service);
        p.Bind<Skills::ISkillService>().FromInstance(static_cast<Skills::ISkillService&>(skills));

        for (const char* document : {"PARALEGAL", "ARCHIVE", "DETECTIVE"}) {
            // The cast to a reference throws if the row did not produce a storage room, so a wrong
            // setup fails here and not later in a test.
            auto& room = dynamic_cast<StorageRoomController&>(
                t.Zone(std::string(document) + "_STORAGE_01", std::string(document) + "_STORAGE", 1));
            room.AddElementWithoutRestrictions(document, 10);
            rooms[document] = &room;
        }
        // Made out of id order: the workers sort the offices by id.
        traffic2 = &MakeOffice("TRAFFIC_OFFICE_02", "TRAFFIC_OFFICE");
        traffic1 = &MakeOffice("TRAFFIC_OFFICE_01", "TRAFFIC_OFFICE");
        divorce = &MakeOffice("DIVORCE_OFFICE_01", "DIVORCE_OFFICE");
        a = &HireInto("BOOTH_A");
        b = &HireInto("BOOTH_B");
    }
    // Members are destroyed in reverse order, so people would outlast the zones, skills and
    // statistics that its workers were given. Releasing its world in the destructor's body comes
    // before any member goes.
    ~DeliveryFirm() { people.system().ReleaseWorld(); }

    Office& MakeOffice(const std::string& id, const std::string& row) {
        return dynamic_cast<Office&>(t.Zone(id, row, 1));
    }
    DeliveryWorkerController& HireInto(const std::string& boothId) {
        auto& booth = dynamic_cast<DeliveryBoothController&>(t.Zone(boothId, "BOOTH", 1));
        // Hiring goes through the booth, as in the game, and the cast checks that the data made a
        // delivery worker and not some other employee.
        auto* worker = dynamic_cast<DeliveryWorkerController*>(booth.Employee()->HireEmployee());
        EXPECT_NE(worker, nullptr) << boothId;
        return *worker;
    }
    static DeliveryBoothController& BoothOf(DeliveryWorkerController& worker) { return *worker.Booth(); }
    // Puts documents on the booth's trolley without taking them from a storage room. The room's
    // stock stays at 10, so returning them later lifts it above that.
    static void Load(DeliveryWorkerController& worker, const std::string& document, std::int32_t amount) {
        BoothOf(worker).TryAddElement(document, amount);
    }
    // A document without an entry counts as 0, the same as one whose amount has dropped to 0.
    static std::int32_t Carried(DeliveryWorkerController& worker, const std::string& document) {
        const auto& stored = worker.Trolley()->StoredElements();
        const auto found = stored.find(document);
        return found == stored.end() ? 0 : found->second;
    }
    std::int32_t Kept(const std::string& document) const {
        return rooms.at(document)->Storage().StoredElements().count(document)
                   ? rooms.at(document)->Storage().StoredElements().at(document)
                   : 0;
    }
    static std::string Target(const DeliveryWorkerController& worker) {
        return worker.ZoneToGo() ? worker.ZoneToGo()->Model().id : "none";
    }
    // Takes at the target storage room and plays the flights to their end; the result, none when it never came.
    std::optional<eGetDocumentsResult> Take(DeliveryWorkerController& worker) {
        // Stays empty unless the callback runs, so a completion that never came differs from each
        // of the three results.
        std::optional<eGetDocumentsResult> result;
        worker.StartAnimationGetDocumentsFromStorage([&result](eGetDocumentsResult r) { result = r; });
        // Ends the flights at once instead of stepping the world, and the callback has run by the
        // time the result is returned.
        Platform::Tween::TweenRunner::Of(people.world).CompleteAll();
        return result;
    }
    // The office receives the documents only when the flights end, so a caller that reads its
    // needs afterwards relies on this completion.
    void Give(DeliveryWorkerController& worker) {
        worker.StartAnimationGiveDocumentsToOffice();
        Platform::Tween::TweenRunner::Of(people.world).CompleteAll();
    }
    // "DELIVERY_FINISHED" heard by the workers' machines.
    std::int32_t Finished() const {
        // The event is counted as a whole journal line, sender included, so other entries that
        // merely contain its name do not add to the count.
        const std::string line = "root " + std::string(DeliveryWorkerController::DELIVERY_FINISHED_EVENT);
        return static_cast<std::int32_t>(std::count(people.journal.begin(), people.journal.end(), line));
    }

    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Game::BrovanGameStaticModel gameData{services.Services()};
    Game::Employees::Testing::FirmPeople people{gameData};
    Currency::Testing::Money money{1000};
    Currency::Testing::Currencies currencies{money};
    Game::Employees::Testing::NotedEmployeesEvents events;
    Season::Testing::FakeSeasonProceduresFeature season;
    Game::Bonuses::Testing::BonusesWorld bonuses;
    Game::Statistics::BrovanStatisticsService statistics{bonuses.statistics};
    Skills::Testing::FakeSkillService skills;
    Zones::Testing::GameZoneTestContext t;
    Game::Employees::BrovanEmployeeSpawnService spawn{people.system()};
    // Built from people, currencies, the zones, spawn and events, so it has to be declared after
    // them.
    Tamsel::Brovan::Employees::EmployeesSystem employees{people, currencies, t.zones.zones(), spawn, events};
    // The map and the pointers below own nothing; the rooms and offices belong to the zones and
    // the workers to the people.
    std::map<std::string, StorageRoomController*> rooms;
    Office* traffic1 = nullptr;
    Office* traffic2 = nullptr;
    Office* divorce = nullptr;
    DeliveryWorkerController* a = nullptr;
    DeliveryWorkerController* b = nullptr;
};

TEST(DeliveryWorker, SharesTheStorageRoomsWithTheOtherWorkersAndNeverGoesBackOnATrip) {
    struct Case {
        const char* name;
        // Sets the needs and puts A in some position; A itself does nothing afterwards, and only B
        // is asked.
        std::function<void(DeliveryFirm&)> arrange;
        // B's storage room, then what B takes there.
        std::string storage;
        Amounts taken;
    };
    const std::vector<Case> cases{
        {"A carries 4 of the 5 needed: B still goes and takes 1",
         [](DeliveryFirm& f) {
             // The offices need 3 + 2 = 5 and A already carries 4, which leaves 1 for B.
             f.traffic1->missing = {{"PARALEGAL", 3}};
             f.traffic2->missing = {{"PARALEGAL", 2}};
             DeliveryFirm::Load(*f.a, "PARALEGAL", 4);
         },
         "PARALEGAL_STORAGE_01",
         {{"PARALEGAL", 1}}},
        {"A heads to ARCHIVE: B may go to PARALEGAL",
         [](DeliveryFirm& f) {
             // PARALEGAL comes before A's target in documents_order and is open to B.
             f.traffic1->missing = {{"PARALEGAL", 1}, {"ARCHIVE", 1}, {"DETECTIVE", 1}};
             f.a->SetZoneToGo(f.rooms["ARCHIVE"]);
         },
         "PARALEGAL_STORAGE_01",
         {{"PARALEGAL", 1}}},
        {"A heads to ARCHIVE: B goes neither there nor to DETECTIVE",
         [](DeliveryFirm& f) {
             // DETECTIVE comes after A's target in documents_order and is left to A together with
             // ARCHIVE, unlike PARALEGAL in the case before.
             f.traffic1->missing = {{"ARCHIVE", 1}, {"DETECTIVE", 1}};
             f.a->SetZoneToGo(f.rooms["ARCHIVE"]);
         },
         "none",
         {}},
        {"what A carries covers every need: B stays",
         [](DeliveryFirm& f) {
             // The need of 2 less the 2 on A's trolley is 0, so there is no reason for a second
             // trip.
             f.divorce->missing = {{"DETECTIVE", 2}};
             DeliveryFirm::Load(*f.a, "DETECTIVE", 2);
         },
         "none",
         {}},
        {"the booth's filter ARCHIVE: B ignores the others",
         [](DeliveryFirm& f) {
             f.traffic1->missing = {{"PARALEGAL", 2}, {"ARCHIVE", 1}, {"DETECTIVE", 3}};
             // The filter is set on B's booth alone. PARALEGAL would otherwise come first in the
             // order.
             DeliveryFirm::BoothOf(*f.b).BoothModel()->documentsToRetrieve = Game::Zones::eDocumentsToRetrieve::ARCHIVE;
         },
         "ARCHIVE_STORAGE_01",
         {{"ARCHIVE", 1}}},
        {"an empty storage room is passed over",
         [](DeliveryFirm& f) {
             f.traffic1->missing = {{"PARALEGAL", 2}, {"DETECTIVE", 1}};
             // Takes out the whole stock of 10, so the room still exists but has nothing to give.
             f.rooms["PARALEGAL"]->RemoveMaxElementsPossible("PARALEGAL", 10);
         },
         "DETECTIVE_STORAGE_01",
         {{"DETECTIVE", 1}}},
        {"a document without a storage room is skipped",
         [](DeliveryFirm& f) {
             // No row was made for SEALED, so there is no room to find; the search has to go on to
             // the next document instead of ending there.
             f.traffic1->missing = {{"SEALED", 2}, {"DETECTIVE", 1}};
         },
         "DETECTIVE_STORAGE_01",
         {{"DETECTIVE", 1}}},
    };
    for (const Case& c : cases) {
        // Needs, stock and targets all change during a case, so each one starts with a firm of its
        // own.
        DeliveryFirm firm;
        c.arrange(firm);
        const eAssignStorageToGoResult result = firm.b->AssignStorageToGo();
        EXPECT_EQ(DeliveryFirm::Target(*firm.b), c.storage) << c.name;
        EXPECT_EQ(result, c.storage == "none" ? eAssignStorageToGoResult::NO_MORE_TO_RETRIEVE
                                              : eAssignStorageToGoResult::SUCCESS)
            << c.name;
        // Without a target there is nothing to take, and the case is done.
        if (c.storage == "none") continue;
        EXPECT_EQ(firm.Take(*firm.b), eGetDocumentsResult::SUCCESS) << c.name;
        Amounts carried;
        // An entry may remain with an amount of 0, and the expected maps list only what is really
        // carried.
        for (const auto& [document, amount] : firm.b->Trolley()->StoredElements())
            if (amount > 0) carried[document] = amount;
        EXPECT_EQ(carried, c.taken) << c.name;
    }

    // One trip: PARALEGAL, then ARCHIVE, never PARALEGAL again though more is needed than the trolley took.
    DeliveryFirm firm;
    // Together with the line below this makes 8 PARALEGAL and 1 ARCHIVE needed, more than a
    // trolley of 4 can carry.
    firm.traffic1->missing = {{"PARALEGAL", 3}, {"ARCHIVE", 1}};
    firm.traffic2->missing = {{"PARALEGAL", 5}};
    EXPECT_EQ(firm.a->AssignStorageToGo(), eAssignStorageToGoResult::SUCCESS);
    EXPECT_EQ(DeliveryFirm::Target(*firm.a), "PARALEGAL_STORAGE_01");
    firm.rooms["PARALEGAL"]->RemoveMaxElementsPossible("PARALEGAL", 8); // only 2 left to take
    EXPECT_EQ(firm.Take(*firm.a), eGetDocumentsResult::SUCCESS);
    // The take is limited by the stock: 8 are needed and 4 would fit, but only 2 are there.
    EXPECT_EQ(DeliveryFirm::Carried(*firm.a, "PARALEGAL"), 2);
    // PARALEGAL is in stock again and 6 are still needed, so only the rule against going back
    // sends the worker on to ARCHIVE.
    firm.rooms["PARALEGAL"]->AddElementWithoutRestrictions("PARALEGAL", 5);
    EXPECT_EQ(firm.a->AssignStorageToGo(), eAssignStorageToGoResult::SUCCESS);
    EXPECT_EQ(DeliveryFirm::Target(*firm.a), "ARCHIVE_STORAGE_01");
    EXPECT_EQ(firm.Take(*firm.a), eGetDocumentsResult::SUCCESS);
    // The trolley carries 2 + 1 = 3 of 4, so it is not full; the trip ends because no storage room
    // is left further on.
    EXPECT_EQ(firm.a->AssignStorageToGo(), eAssignStorageToGoResult::NO_MORE_TO_RETRIEVE);
    EXPECT_EQ(DeliveryFirm::Target(*firm.a), "none");
    // The 5 added after the visit were not touched.
    EXPECT_EQ(firm.Kept("PARALEGAL"), 5);
    EXPECT_EQ(firm.Kept("ARCHIVE"), 9);
}

TEST(DeliveryWorker, ServesOfficesInProcedureOrderThenIdWithoutGoingBack) {
    DeliveryFirm firm;
    firm.traffic1->missing = {{"PARALEGAL", 1}};
    firm.traffic2->missing = {{"PARALEGAL", 2}, {"ARCHIVE", 2}};
    firm.divorce->missing = {{"ARCHIVE", 1}};
    // With the 3 below, the load is 4, exactly what the trolley holds.
    DeliveryFirm::Load(*firm.a, "PARALEGAL", 1);
    DeliveryFirm::Load(*firm.a, "ARCHIVE", 3);

    std::vector<std::string> visited;
    // Each hand-over must be played out before the next question, since both the trolley and the
    // offices' needs have to shrink for the next choice to be right. The loop ends on the first
    // answer other than SUCCESS.
    while (firm.a->AssignOfficeToGo() == eAssignOfficeResult::SUCCESS) {
        visited.push_back(DeliveryFirm::Target(*firm.a));
        firm.Give(*firm.a);
    }
    // TRAFFIC 01 took the only PARALEGAL, TRAFFIC 02 the 2 ARCHIVE it misses, DIVORCE the last.
    EXPECT_EQ(visited, (std::vector<std::string>{"TRAFFIC_OFFICE_01", "TRAFFIC_OFFICE_02", "DIVORCE_OFFICE_01"}));
    // The exact map shows that the office got no entry for the PARALEGAL it also misses, as none
    // was left.
    EXPECT_EQ(firm.traffic2->received, (Amounts{{"ARCHIVE", 2}}));
    // 2 at the second TRAFFIC office and 1 at DIVORCE.
    EXPECT_EQ(firm.bonuses.statistics.GetInt("ARCHIVE_DELIVERED"), 3);
    EXPECT_EQ(firm.bonuses.statistics.GetInt("PARALEGAL_DELIVERED"), 1);
    // One event per office visited, not one per document or kind.
    EXPECT_EQ(firm.Finished(), 3);
    // The trolley is empty now, and that is told apart from having documents which no office
    // takes.
    EXPECT_EQ(firm.a->AssignOfficeToGo(), eAssignOfficeResult::EMPTY);

    // Handing 2 to an office that misses 5 counts 2.
    firm.divorce->missing = {{"DETECTIVE", 5}};
    DeliveryFirm::Load(*firm.a, "DETECTIVE", 2);
    // The worker had ended at the last office in the order, and asking for a storage room again is
    // what lets it start over.
    ASSERT_EQ(firm.a->AssignStorageToGo(), eAssignStorageToGoResult::SUCCESS) << "a new trip starts";
    // Nothing is taken on this trip; the storage room is dropped as the target so that the offices
    // are asked for with the 2 loaded documents.
    firm.a->SetZoneToGo(nullptr);
    ASSERT_EQ(firm.a->AssignOfficeToGo(), eAssignOfficeResult::SUCCESS);
    firm.Give(*firm.a);
    // The count follows what was carried, not the need of 5.
    EXPECT_EQ(firm.bonuses.statistics.GetInt("DETECTIVE_DELIVERED"), 2);
    EXPECT_EQ(firm.divorce->GetNeededDocuments(), (Amounts{{"DETECTIVE", 3}}));

    // From the TRAFFIC office with the larger id the worker does not go back to the smaller one.
    DeliveryFirm again;
    again.traffic1->missing = {{"PARALEGAL", 2}};
    again.traffic2->missing = {{"PARALEGAL", 1}};
    DeliveryFirm::Load(*again.a, "PARALEGAL", 3);
    // Puts the worker at the second office by hand, as if it had just been served.
    again.a->SetZoneToGo(again.traffic2);
    // Documents are on the trolley, so the answer is ERROR and not EMPTY. Office 01 misses 2 but
    // lies behind, and office 02 is not chosen a second time although it misses 1.
    EXPECT_EQ(again.a->AssignOfficeToGo(), eAssignOfficeResult::ERROR);
    EXPECT_EQ(DeliveryFirm::Target(*again.a), "TRAFFIC_OFFICE_02");
    // What no office further on takes goes back to its storage room.
    again.a->ReturnDocumentsToStorages();
    // The 3 were loaded without lowering the stock, so 10 + 3 = 13.
    EXPECT_EQ(again.Kept("PARALEGAL"), 13);
    EXPECT_FALSE(again.a->HasStoredDocuments());
}

TEST(DeliveryWorker, AFullTrolleyTakesNothingAndAnEmptyOneServesNoOffice) {
    DeliveryFirm firm;
    // More than one trolley of 4 can bring, so a need remains after the first take.
    firm.traffic1->missing = {{"PARALEGAL", 6}};
    // An office does miss something, but with nothing on the trolley the answer is EMPTY before
    // any office matters.
    EXPECT_EQ(firm.a->AssignOfficeToGo(), eAssignOfficeResult::EMPTY);
    EXPECT_EQ(firm.Take(*firm.a), eGetDocumentsResult::STORAGE_NOT_FOUND) << "no storage room targeted";
    EXPECT_EQ(firm.a->AssignStorageToGo(), eAssignStorageToGoResult::SUCCESS);
    EXPECT_EQ(firm.Take(*firm.a), eGetDocumentsResult::SUCCESS);
    // The smallest limit wins: 6 needed, 10 in stock, room for 4.
    EXPECT_EQ(DeliveryFirm::Carried(*firm.a, "PARALEGAL"), 4) << "the trolley holds 4";
    EXPECT_TRUE(firm.a->IsFull());
    // 2 are still needed and 6 are in stock, so a full trolley is the only reason for the refusal.
    EXPECT_EQ(firm.a->AssignStorageToGo(), eAssignStorageToGoResult::IS_FULL);
    EXPECT_EQ(DeliveryFirm::Target(*firm.a), "PARALEGAL_STORAGE_01") << "the target stays";
    // Because the target was kept, the answer is about the trolley and not STORAGE_NOT_FOUND.
    EXPECT_EQ(firm.Take(*firm.a), eGetDocumentsResult::IS_FULL);
    // 10 less the 4 of the first take; the refused one removed nothing.
    EXPECT_EQ(firm.Kept("PARALEGAL"), 6);
}

TEST(DeliveryWorker, WalksAtTheBaseSpeedTimesItsBoothsDeliveryBonusesAndTheActiveSkill) {
    DeliveryFirm firm;
    using Bonuses::BonusesSystem;
    using Bonuses::eBonusesType;
    // The global bonus reaches both workers, while the local one below is bound to the id BOOTH_A
    // and reaches only A.
    firm.bonuses.bonuses.SetToBonus(BonusesSystem::GetBonusName("DELIVERY_SPEED", eBonusesType::GLOBAL, ""), 0.25f);
    firm.bonuses.bonuses.SetToBonus(
        BonusesSystem::GetBonusName("DELIVERY_MOVEMENT_SPEED", eBonusesType::LOCAL, "BOOTH_A"), 0.5f);
    Skills::Testing::FakeActiveSkill& skill = firm.skills.Add(Skills::eSkillType::FASTER_DELIVERY_WORKERS, 2.0f);
    Game::Employees::DeliveryWorkers(firm.employees).UpdateDeliveryWorkersSpeed();
    // The two bonuses are added before they multiply: 2.0 × (1 + 0.25 + 0.5) × 2.0 = 7.0.
    // Multiplying them one after the other would give 7.5.
    EXPECT_FLOAT_EQ(firm.a->View()->Speed(), 2.0f * 1.75f * 2.0f);
    // B has the global bonus alone: 2.0 × 1.25 × 2.0 = 5.0.
    EXPECT_FLOAT_EQ(firm.b->View()->Speed(), 2.0f * 1.25f * 2.0f);
    // The skill is used once for each of the two workers in a single refresh.
    EXPECT_EQ(skill.uses, 2);
    skill.active = false;
    firm.a->UpdateSpeed();
    // The speed is worked out anew from the base and not from the previous speed: 7.0 becomes 3.5
    // once the skill no longer counts.
    EXPECT_FLOAT_EQ(firm.a->View()->Speed(), 2.0f * 1.75f);
}

TEST(DeliveryWorker, AFiredWorkersDocumentsGoBackAndTheBoothsTrolleyShows) {
    DeliveryFirm firm;
    // Fetched before the firing, because the worker should not be asked for its booth once it has
    // been let go.
    DeliveryBoothController& booth = DeliveryFirm::BoothOf(*firm.a);
    DeliveryFirm::Load(*firm.a, "PARALEGAL", 2);
    DeliveryFirm::Load(*firm.a, "DETECTIVE", 1);
    firm.rooms["PARALEGAL"]->AddElementWithoutRestrictions("PARALEGAL", 9); // 19 of 20: one more fits
    firm.employees.FireEmployee(*firm.a);
    // Of the 2 returned only 1 fits, and the room stops at its capacity of 20.
    EXPECT_EQ(firm.Kept("PARALEGAL"), 20);
    EXPECT_EQ(firm.Kept("DETECTIVE"), 11);
    // The PARALEGAL that did not fit is not left on the trolley either, so the next worker starts
    // with an empty one.
    EXPECT_TRUE(booth.IsEmpty());
    EXPECT_TRUE(booth.TrolleyActive());
}

TEST(DeliveryWorker, AWorkerDisposedWhileItsDocumentsFlyHearsNoCompletion) {
    // Both directions are tried, since documents may be in flight from a storage room or towards
    // an office.
    for (const bool giving : {false, true}) {
        DeliveryFirm firm;
        firm.traffic1->missing = {{"PARALEGAL", 2}};
        // Declared outside the branch because the callback keeps a reference to it and could still
        // run after the branch has ended.
        std::optional<eGetDocumentsResult> result;
        if (giving) {
            DeliveryFirm::Load(*firm.a, "PARALEGAL", 2);
            ASSERT_EQ(firm.a->AssignOfficeToGo(), eAssignOfficeResult::SUCCESS);
            firm.a->StartAnimationGiveDocumentsToOffice();
        } else {
            ASSERT_EQ(firm.a->AssignStorageToGo(), eAssignStorageToGoResult::SUCCESS);
            firm.a->StartAnimationGetDocumentsFromStorage([&result](eGetDocumentsResult r) { result = r; });
            EXPECT_EQ(DeliveryFirm::Carried(*firm.a, "PARALEGAL"), 2) << "taken at once";
        }
        // Something must really be in flight at this point, or the checks after the firing would
        // prove nothing.
        EXPECT_GT(Platform::Tween::TweenRunner::Of(firm.people.world).ActiveCount(), 0u);
        // Fired: its documents go back at once, and the worker goes.
        firm.employees.FireEmployee(*firm.a);
        // Plays out whatever flights remain, so a completion still tied to the fired worker would
        // show itself in the checks below.
        Platform::Tween::TweenRunner::Of(firm.people.world).CompleteAll();
        EXPECT_FALSE(result.has_value()) << giving;
        EXPECT_TRUE(firm.traffic1->received.empty()) << giving;
        // When giving, the 2 were loaded without lowering the stock, so their return makes 12.
        // When taking, they left the room first: 10 - 2 + 2 = 10.
        EXPECT_EQ(firm.Kept("PARALEGAL"), giving ? 12 : 10) << giving;
        // The hand-over never ran to its end, so the machines must not be told that it did.
        EXPECT_EQ(firm.Finished(), 0) << giving;
    }
}

} // namespace
