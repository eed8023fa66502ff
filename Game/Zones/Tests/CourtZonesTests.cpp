// The court's places, detective rooms and cubicles: the kinds the zone factory makes of their rows, who sits at
// the court's tables and when they are hired and fired, and where a detective room has a free table.
#include "BrovanPaths.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Employees/Tests/StaffFirm.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Game/Zones/Court/CourtZoneController.h"
#include "Game/Zones/Court/DefendantTableController.h"
#include "Game/Zones/Court/ProsecutorTableController.h"
#include "Game/Zones/Cubicle/CubicleController.h"
#include "Game/Zones/DetectiveRoom/DetectiveRoomController.h"
#include "Game/Zones/DetectiveRoom/DetectiveTableController.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "Platform/Engine/FileUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
namespace Brovan = Tamsel::Brovan;
using Game::Employees::Testing::StaffFirm;
using Game::Zones::BrovanEmployeeZoneController;
using Game::Zones::CourtZoneController;
using Game::Zones::DetectiveRoomController;
using Game::Zones::DetectiveTableController;
using Game::Zones::ProsecutorTableController;
using Strings = std::vector<std::string>;

// A court over the staff firm: the bench and the prosecutor's table are worked by unpaid staff, as the court's
// characters are.
struct Court : StaffFirm {
    Court() {
        Place("BENCH", "CourtZone", "VOLUNTEER");
        Place("PROSECUTION", "ProsecutorTable", "VOLUNTEER");
        Place("DEFENCE", "DefendantTable", "");
    }
    // Each place has one level, and Zone creates it at that level unless told otherwise, so it
    // starts out built.
    void Place(const std::string& row, const std::string& controllerType, const std::string& workerType) {
        Brovan::Zones::BrovanZoneStaticModel& place = t.Row(row, 1);
        place.controllerType = controllerType;
        place.workerType = workerType;
    }
    template <class T>
    T& Zone(const std::string& id, const std::string& row, std::int32_t level = 1) {
        // A cast to a reference throws on a mismatch, so a row that yields another kind stops the
        // test here instead of going on with a wrong object.
        return dynamic_cast<T&>(t.Zone(id, row, level));
    }
    // A case whose row gives its prosecutor that look.
    Cases::CaseController& Case(const std::string& id, std::int32_t prosecutorLook) {
        auto row = std::make_shared<Cases::CaseStaticModel>();
        row->Id = id;
        row->prosecutorVisualId = prosecutorLook;
        // The controllers are held by pointer, so a reference given out earlier stays valid when
        // the vector grows with the next case.
        cases.push_back(std::make_unique<Cases::CaseController>());
        cases.back()->Initialize(std::make_unique<Cases::CaseModel>(row));
        return *cases.back();
    }
    std::vector<std::unique_ptr<Cases::CaseController>> cases;
};

// Every kind is made from a row named after its controller type, then all are saved together, so
// one pass checks the factory and the other the record each zone writes.
TEST(ZoneKinds, EachControllerTypeMakesItsKindAndTheTablesAndCubiclesSaveTheirOwnRecord) {
    struct Kind {
        const char* controllerType;
        std::function<bool(const Brovan::Zones::BrovanZoneController&)> is;
        const char* record;
    };
    // The argument serves only to carry the type T, so a null pointer will do: it is never read.
    // What comes back is a check by dynamic_cast, which would accept a class derived from T as
    // well.
    auto of = [](auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        return [](const Brovan::Zones::BrovanZoneController& z) { return dynamic_cast<const T*>(&z) != nullptr; };
    };
    const std::vector<Kind> kinds = {
        {"CourtZone", of((CourtZoneController*)nullptr), "BrovanZonePersistentModel"},
        {"ProsecutorTable", of((ProsecutorTableController*)nullptr), "BrovanZonePersistentModel"},
        {"DefendantTable", of((Game::Zones::DefendantTableController*)nullptr), "BrovanZonePersistentModel"},
        {"DetectiveRoom", of((DetectiveRoomController*)nullptr), "BrovanZonePersistentModel"},
        {"DetectiveTable", of((DetectiveTableController*)nullptr), "DetectiveTablePersistentModel"},
        {"CubicleController", of((Game::Zones::CubicleController*)nullptr), "CubiclePersistentModel"},
    };
    StaffFirm firm;
    for (const Kind& kind : kinds) {
        Brovan::Zones::BrovanZoneStaticModel& row = firm.t.Row(kind.controllerType, 1);
        row.controllerType = kind.controllerType;
        row.workerType = "VOLUNTEER";
        EXPECT_TRUE(kind.is(firm.t.Zone(std::string(kind.controllerType) + "_01", kind.controllerType, 1)))
            << kind.controllerType;
    }
    // The registered type is "CubicleController"; the shorter "Cubicle" matches no kind, and the
    // zone made is not even an employee zone.
    firm.t.Row("CUBICLE", 1).controllerType = "Cubicle";
    Brovan::Zones::BrovanZoneController& plain = firm.t.Zone("CUBICLE_01", "CUBICLE", 1);
    EXPECT_EQ(dynamic_cast<BrovanEmployeeZoneController*>(&plain), nullptr) << "only the exact controller type";

    Tamsel::Json::Testing::JsonTestSystem json;
    Game::BrovanGamePersistentModel root;
    // Taken from the live zones, so the saved text below covers each zone made above under its own
    // id.
    root.zones = *Game::Zones::BrovanZonesSystemPersistentService(firm.t.zones.zones()).GeneratePersistentData();
    const nlohmann::json saved = nlohmann::json::parse(*json.json.SerializeObject(root))["zones"];
    for (const Kind& kind : kinds) {
        const nlohmann::json& record = saved[std::string(kind.controllerType) + "_01"];
        // A record without "$type" counts as the base one, so the four kinds that save no fields
        // of their own pass whether or not the tag is written. The table and the cubicle must
        // carry theirs.
        EXPECT_EQ(record.value("$type", "BrovanZonePersistentModel"), kind.record) << kind.controllerType;
    }
}

TEST(CourtZones, TheBenchHiresAtItsFirstRefreshAndTheProsecutorOnlyWhenACaseAsks) {
    Court court;
    auto& bench = court.Zone<CourtZoneController>("BENCH_01", "BENCH");
    auto& prosecution = court.Zone<ProsecutorTableController>("PROSECUTION_01", "PROSECUTION");
    auto& defence = court.Zone<Game::Zones::DefendantTableController>("DEFENCE_01", "DEFENCE");
    // Nothing has called RefreshZoneLogic here: creating the zone at level 1 was enough to hire.
    Employees::EmployeeController* judge = bench.AssociatedEmployee();
    ASSERT_NE(judge, nullptr) << "hired when the view showed the level";
    EXPECT_EQ(judge->brovanModel()->brovanStaticModel.id, "VOLUNTEER");
    EXPECT_EQ(judge->brovanModel()->associatedZoneId, "BENCH_01");
    bench.RefreshZoneLogic();
    EXPECT_EQ(bench.AssociatedEmployee(), judge) << "a later refresh keeps the judge";
    // Asking a staffed bench to hire gives back the one who sits there, so a caller need not check
    // first.
    EXPECT_EQ(bench.HireEmployee(court.Case("SPC_01_A", 2)), judge);

    // The same call that keeps a bench staffed must leave this table empty, since its character's
    // look comes from a case.
    prosecution.RefreshZoneLogic();
    EXPECT_EQ(prosecution.AssociatedEmployee(), nullptr);
    Employees::EmployeeController* prosecutor = prosecution.HireEmployee(court.Case("SPC_01_A", 2));
    ASSERT_NE(prosecutor, nullptr);
    EXPECT_EQ(prosecution.AssociatedEmployee(), prosecutor);
    EXPECT_EQ(prosecutor->brovanModel()->visualId, 2) << "the case's look";
    // The employee stays, and so does the look: the second case asks for 5 but the visual id
    // remains 2 from the first.
    EXPECT_EQ(prosecution.HireEmployee(court.Case("SPC_02_A", 5)), prosecutor) << "the second case's too";
    EXPECT_EQ(prosecutor->brovanModel()->visualId, 2);
    // The judge and the prosecutor; the defendant's table adds nobody.
    EXPECT_EQ(court.people.Registered(), 2u);
    EXPECT_DOUBLE_EQ(court.money.GetAmount(), 1000.0) << "the court's staff cost nothing";
    (void)defence;
}

TEST(CourtZones, ATableLeftWithoutItsEmployeeTakesTheNextCasesAndDisposingFiresThem) {
    Court court;
    // The reference is not kept, as creating the bench is all that is needed to seat its judge.
    court.Zone<CourtZoneController>("BENCH_01", "BENCH");
    auto& prosecution = court.Zone<ProsecutorTableController>("PROSECUTION_01", "PROSECUTION");
    ASSERT_NE(prosecution.HireEmployee(court.Case("SPC_01_A", 1)), nullptr);
    ASSERT_EQ(court.people.Registered(), 2u);
    // Emptied after both hires, so the count below sees only what removing the zones causes.
    court.events.lines.clear();

    // The prosecutor's reference above is not used again once its zone has been removed.
    court.t.zones.zones().Remove("BENCH_01");
    court.t.zones.zones().Remove("PROSECUTION_01");
    EXPECT_EQ(court.people.Registered(), 0u) << "both despawned";
    // Exactly one event for each of the two, so an employee fired twice would fail here.
    EXPECT_EQ(std::count(court.events.lines.begin(), court.events.lines.end(), "fired"), 2);

    // A bench whose character cannot be hired stays empty and hires at a later refresh.
    court.Place("PRICED_BENCH", "CourtZone", "GUARD");
    // Set before the zone is made, because making it already tries to hire.
    court.money.amount = 0;
    auto& priced = court.Zone<CourtZoneController>("BENCH_02", "PRICED_BENCH");
    EXPECT_EQ(priced.AssociatedEmployee(), nullptr);
    court.money.amount = 50;
    // The failed attempt must leave no trace that blocks a second one: the same bench, now with 50
    // to spend, hires on a plain refresh.
    priced.RefreshZoneLogic();
    EXPECT_NE(priced.AssociatedEmployee(), nullptr);
}

// A detective room over three tables; the tables' employees note what their machines hear.
struct Agency : StaffFirm {
    // The room is created here and the tables later, one by one, so a test chooses their number
    // and levels.
    Agency() {
        t.Row("AGENCY", 1).controllerType = "DetectiveRoom";
        t.Row("DESK", 1).controllerType = "DetectiveTable";
        room = &dynamic_cast<DetectiveRoomController&>(t.Zone("AGENCY_01", "AGENCY", 1));
    }
    DetectiveTableController& Table(const std::string& id, std::int32_t level) {
        auto& table = dynamic_cast<DetectiveTableController&>(t.Zone(id, "DESK", level));
        // Joins the room as a child, in the order of the calls. The room does not list the table
        // until its next RefreshZoneLogic.
        room->Hierarchy().Add(&table);
        return table;
    }
    // Jobs get the ids 1, 2, 3 and so on and last ten seconds. Nothing here advances them, so a
    // table stays taken until RemoveInvestigation.
    std::shared_ptr<Tamsel::TimedJobs::TimedJobController> Job() {
        return std::make_shared<Tamsel::TimedJobs::TimedJobController>(
            std::make_unique<Tamsel::TimedJobs::TimedJobModel>(++jobs, 10.0f, Tamsel::TimedJobs::TimedJobEffects{}),
            nullptr, nullptr);
    }
    DetectiveRoomController* room = nullptr;
    std::int32_t jobs = 0;
};

TEST(DetectiveRoom, TheFirstBuiltFreeTableOfItsLastRefreshIsFree) {
    Agency agency;
    DetectiveTableController& busy = agency.Table("DESK_01", 1);
    DetectiveTableController& free = agency.Table("DESK_02", 1);
    EXPECT_EQ(agency.room->GetFreeTable(), nullptr) << "the tables are listed at the next refresh";
    agency.room->RefreshZoneLogic();
    // Both tables are free at this point, and the first one added wins.
    EXPECT_EQ(agency.room->GetFreeTable(), &busy);
    busy.SetInvestigation(agency.Job());
    EXPECT_FALSE(busy.IsFree());
    // No refresh in between: whether a table is free is read at the time of the call, while the
    // list of tables dates from the last refresh.
    EXPECT_EQ(agency.room->GetFreeTable(), &free);
    EXPECT_TRUE(agency.room->CanUseTable());
    free.SetInvestigation(agency.Job());
    EXPECT_FALSE(agency.room->IsAnyTableFree());
    busy.RemoveInvestigation();
    // Once free again, the first table comes before the second as it did at the start.
    EXPECT_EQ(agency.room->GetFreeTable(), &busy);

    agency.t.zones.zones().Remove("DESK_01");
    // DESK_02 still has its job and DESK_01 is gone, so nothing is left to offer. The name busy
    // must not be used after this removal, as its table no longer belongs to the zones.
    EXPECT_EQ(agency.room->GetFreeTable(), nullptr) << "a table gone since the refresh is not offered";
    agency.room->Model().level = 0;
    // Frees the remaining built table first, so that the room's own level of 0 is the one thing
    // that can make CanUseTable false.
    free.RemoveInvestigation();
    agency.room->RefreshZoneLogic();
    EXPECT_FALSE(agency.room->CanUseTable()) << "an unbuilt room";

    // A separate agency, because the first has lost a table and had its room's level changed.
    Agency unbuilt;
    unbuilt.Table("DESK_01", 0);
    unbuilt.Table("DESK_02", 0);
    unbuilt.room->RefreshZoneLogic();
    // Unbuilt tables are listed all the same; GetFreeTable passes over them because of their
    // level.
    EXPECT_EQ(unbuilt.room->Tables().size(), 2u);
    EXPECT_EQ(unbuilt.room->GetFreeTable(), nullptr) << "no table is built";
}

TEST(InvestigationDesks, TheEmployeeHearsWhenTheJobStartsAndEnds) {
    Agency agency;
    Brovan::Zones::BrovanZoneStaticModel& row = agency.t.Row("CUBICLE", 1);
    row.controllerType = "CubicleController";
    row.workerType = "VOLUNTEER";
    auto& cubicle = dynamic_cast<Game::Zones::CubicleController&>(agency.t.Zone("CUBICLE_01", "CUBICLE", 1));
    // The cubicle has no employee yet: holding a job and telling someone about it are separate,
    // and the first must work without the second.
    cubicle.SetInvestigation(agency.Job());
    EXPECT_FALSE(cubicle.IsFree()) << "held with no employee to tell";
    cubicle.RemoveInvestigation();
    EXPECT_TRUE(cubicle.IsFree());

    Employees::EmployeeController* worker = agency.Hire(cubicle);
    ASSERT_NE(worker, nullptr);
    // Clears whatever hiring wrote, so the journal holds the two investigation notes alone.
    agency.people.journal.clear();
    auto job = agency.Job();
    cubicle.SetInvestigation(job);
    // The very same job object is held, not another with equal values.
    EXPECT_EQ(cubicle.Investigation(), job);
    cubicle.RemoveInvestigation();
    EXPECT_EQ(cubicle.Investigation(), nullptr);
    // One note for each change, in the order they happened; the earlier job without an employee
    // left none.
    EXPECT_EQ(agency.people.journal, (Strings{"root INVESTIGATION_STARTED", "root INVESTIGATION_FINISHED"}));
}

// A file that cannot be read gives an empty text, which the check of the looks below takes as a
// missing file.
std::string DataText(const std::string& path) {
    auto text = Platform::Engine::ReadFile(std::filesystem::path(BROVAN_DATA_DIR) / path);
    return text ? *text : std::string();
}

// The zone views below an object of a scene file, depth first.
void ZoneViews(const nlohmann::json& object, std::vector<nlohmann::json>& found) {
    // An object adds its own views before those of its children, so the ids come out in scene
    // order, which the test compares. Missing "components" or "children" read as empty lists and
    // end the descent.
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == "BrovanZoneView") found.push_back(component);
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) ZoneViews(child, found);
}

TEST(ShippedCourt, TheCourtScenesPlacesAreBuiltCourtKindsOfTheGameDataWithTheirLooksAndStaff) {
    StaffFirm firm;
    const std::string bundle = DataText("GameData/gamedata-1.json");
    // The bundle is stored with its MD5 from the firm's own signer. Without this step GetZone and
    // GetCase below would have no shipped rows to find.
    ASSERT_TRUE(firm.gameData.SetAndSave("gamedata-1.json", firm.services.signer.Md5(bundle), bundle));
    std::vector<nlohmann::json> views;
    const nlohmann::json scene = nlohmann::json::parse(DataText("Scenes/Brovan - Court.json"));
    for (const nlohmann::json& object : scene["objects"]) ZoneViews(object, views);
    Strings ids;
    for (const nlohmann::json& view : views) {
        const std::string id = view["id"], row = view["templateId"];
        ids.push_back(id);
        std::shared_ptr<Brovan::Zones::BrovanZoneStaticModel> found = firm.gameData.GetZone(row);
        ASSERT_NE(found, nullptr) << row;
        // Puts the shipped row where the test's zone factory looks rows up, so the zone made at
        // the end of the loop uses the game's data and not a row invented here.
        firm.t.zones.rows.rows[row] = found;
        // A view without a level reads as 0 and so fails the next check.
        const std::int32_t level = view.value("initialLevel", 0);
        EXPECT_EQ(level, 1) << id << " is built";
        // The unbuilt and the built look: the path is the folder, a slash, the prefix and then
        // "_00.json" or "_01.json". An empty text means that no such template could be read.
        for (const char* look : {"_00", "_01"})
            EXPECT_FALSE(
                DataText(view.value("templateFolder", "") + "/" + view.value("templatePrefix", "") + look + ".json")
                    .empty())
                << id << look;
        // Made at the scene's level, which is what seats the judge before the checks below.
        firm.t.Zone(id, row, level);
    }
    EXPECT_EQ(ids, (Strings{"JUDGE_BENCH_01", "PROSECUTOR_TABLE_01", "DEFENDANT_TABLE_01"}));

    auto* bench = dynamic_cast<CourtZoneController*>(firm.t.zones.zones().Find("JUDGE_BENCH_01"));
    auto* prosecution = dynamic_cast<ProsecutorTableController*>(firm.t.zones.zones().Find("PROSECUTOR_TABLE_01"));
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(prosecution, nullptr);
    EXPECT_NE(dynamic_cast<Game::Zones::DefendantTableController*>(firm.t.zones.zones().Find("DEFENDANT_TABLE_01")),
              nullptr);
    EXPECT_EQ(bench->brovanModel()->brovanStaticModel().zoneType, "JudgeBench") << "as the trial looks it up";
    ASSERT_NE(bench->AssociatedEmployee(), nullptr);
    EXPECT_EQ(bench->AssociatedEmployee()->brovanModel()->brovanStaticModel.id, "JUDGE");
    // Still empty after creation: the shipped table, too, waits for a case.
    EXPECT_EQ(prosecution->AssociatedEmployee(), nullptr);

    std::shared_ptr<Cases::CaseStaticModel> caseRow = firm.gameData.GetCase("SPC_01_A");
    ASSERT_NE(caseRow, nullptr);
    Cases::CaseController trialCase;
    trialCase.Initialize(std::make_unique<Cases::CaseModel>(caseRow));
    Employees::EmployeeController* prosecutor = prosecution->HireEmployee(trialCase);
    ASSERT_NE(prosecutor, nullptr);
    EXPECT_EQ(prosecutor->brovanModel()->brovanStaticModel.id, "PROSECUTOR");
    // Compared with the shipped case row rather than a fixed number, so the data may change its
    // look without breaking the test.
    EXPECT_EQ(prosecutor->brovanModel()->visualId, caseRow->prosecutorVisualId);
    EXPECT_DOUBLE_EQ(firm.money.GetAmount(), 1000.0) << "each trial hires them for nothing";
    EXPECT_TRUE(firm.employees.Find({}).empty()) << "and pays them nothing";
}

} // namespace
