// The rooms' figures for their menus and for the firm's statistics, the zone menus' facade and the management
// statistics' facade, read off a small firm: a reception with booths, a paralegal room with its desks, offices,
// a delivery room with booths.
#include "Core/Game/Utils/ColorLibrary.h"
#include "Game/Bonuses/Testing/BonusesWorld.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Procedures/ProcedureFeatureService.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/UI/DefaultMainMenuController.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Delivery/DeliveryBoothModel.h"
#include "Game/Zones/DefaultZoneMenus.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Game/Zones/Stats/ZoneStatProviderFactory.h"
#include "Game/Zones/Stats/ZonesStatsService.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Game/Zones/UIManagementStatisticsAdapter.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeModel.h"
#include "Modules/Investigation/Runtime/Testing/HeldRecordInvestigationSystem.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Modules/Skills/Runtime/Testing/FakeSkillService.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/people/Tests/RecordingView.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Zones::StatModel;
using Strings = std::vector<std::string>;

constexpr const char* GREEN = "33B34D";
constexpr const char* RED = "D93333";
constexpr const char* WHITE = "FFFFFF";

std::string Tag(const char* color, const std::string& text) {
    return "<color=#" + std::string(color) + ">" + text + "</color>";
}

// "icon: value" for a zone menu's list, "icon title: value" when a title is given.
Strings Lines(const std::vector<StatModel>& stats) {
    Strings lines;
    for (const StatModel& stat : stats)
        lines.push_back(stat.GetTemplateIconPath() + (stat.GetTitleText().empty() ? "" : " " + stat.GetTitleText()) +
                        ": " + stat.GetLabelText());
    return lines;
}

struct Investigations : Investigation::Testing::HeldRecordInvestigationSystem {
    // Nothing is unlocked until a test inserts an id, so each requirement on an investigation
    // starts out unmet.
    bool IsInvestigationUnlocked(const std::string& id) const override { return unlocked.contains(id); }
    std::set<std::string> unlocked;
};

// The build menu, shown for one zone, as a finished build sees it (hidden unless a test shows it).
struct BuildMenuShowing : Game::Zones::DefaultZoneMenus {
    const Tamsel::Zones::ZoneController* BuildMenuZone() const override { return zone; }
    // Clears the zone after recording, so a later BuildMenuZone() reports a hidden menu and a
    // second close has nothing to match.
    void HideBuildMenu() override {
        shown.emplace_back("hide BUILD");
        zone = nullptr;
    }
    const Tamsel::Zones::ZoneController* zone = nullptr;
};

// The small firm: rows for every kind of room, an hour of 30 s, the bonuses, skills and season of a test, and
// employees (salary 5 at the reception, 7 at the desks, 3 at the delivery booths) on recording views.
struct Firm {
    // Runs after all members exist, so it can bind the ones declared later. The adapters and the
    // factory received the container before these bindings were in it, which is enough because the
    // tests ask them for figures only after this constructor. The kinds go in before a zone is
    // created from a row that names one.
    Firm() {
        Game::Zones::BrovanZonesGameInstaller::AddKinds(t.kinds);
        Row("RECEPTION", "Reception", "Reception");
        Row("BOOTH", "ReceptionBooth", "ReceptionBooth").jobDuration = {12};
        Zones::BrovanZoneStaticModel& storage = Row("STORAGE", "Paralegal", "StorageRoom");
        storage.documentId = "PARALEGAL";
        storage.capacity = {100};
        storage.zoneIcon = "icon_paralegal";
        Zones::BrovanZoneStaticModel& desk = Row("DESK", "ParalegalCubicle", "Generator");
        desk.documentId = "PARALEGAL";
        desk.jobDuration = {12};
        // jobDuration is left unset, which gives the case of a job without duration; its hourly
        // figure must read 0 instead of dividing 30 s by nothing.
        Row("INSTANT_DESK", "ParalegalCubicle", "Generator").documentId = "PARALEGAL";
        Row("DELIVERY", "DeliveryRoom", "");
        Row("TROLLEY", "DeliveryBooth", "DeliveryBooth").capacity = {4};
        for (const char* type : {"TRAFFIC", "DIVORCE"}) {
            Zones::BrovanZoneStaticModel& office =
                Row(std::string(type) + "_OFFICE", type == std::string("TRAFFIC") ? "TrafficOffice" : "DivorceOffice",
                    "OfficeRoom");
            office.procedureType = type;
            office.jobDuration = {12};
            office.procedureRewardAmount = {250};
            office.initialQueueSize = 3;
            office.zoneIcon = std::string("icon_") + type;
        }
        Row("HALL", "Hall", "");
        Row("VAULT", "MoneyVault", "");

        // Hourly figures come from this length divided by the job duration: 30 / 12 = 2.5 for the
        // booths, desks and offices above.
        balance.secondsPerGameHour = 30.0f;
        colors.colors = {{"management_statistics_positive_color", {0.2f, 0.7f, 0.3f, 1.0f}},
                         {"management_statistics_negative_color", {0.85f, 0.2f, 0.2f, 1.0f}},
                         {"management_statistics_neutral_color", {1.0f, 1.0f, 1.0f, 1.0f}}};
        auto& c = t.zones.container;
        c.Bind<Game::Bonuses::BrovanBonusesService>().FromInstance(bonuses.service);
        c.Bind<Game::Statistics::BrovanStatisticsService>().FromInstance(statistics);
        c.Bind<Skills::ISkillService>().FromInstance(static_cast<Skills::ISkillService&>(skills));
        c.Bind<Season::ISeasonProceduresFeature>().FromInstance(season);
        c.Bind<Game::Procedures::ProcedureFeatureService>().FromInstance(procedures);
        c.Bind<Game::Settings::BalanceSettings>().FromInstance(balance);
        c.Bind<Tamsel::Core::Game::Utils::IColorLibrary>().FromInstance(
            static_cast<Tamsel::Core::Game::Utils::IColorLibrary&>(colors));
        c.Bind<Investigation::IInvestigationSystem>().FromInstance(
            static_cast<Investigation::IInvestigationSystem&>(investigations));
        c.Bind<Tamsel::People::IPeopleViewsPoolService>().FromInstance(
            static_cast<Tamsel::People::IPeopleViewsPoolService&>(views));
        c.Bind<Game::Zones::IZoneStatProviderFactory>().FromInstance(
            static_cast<Game::Zones::IZoneStatProviderFactory&>(factory));
        c.Bind<Game::Zones::IZonesStatsService>().FromInstance(static_cast<Game::Zones::IZonesStatsService&>(stats));
        c.Bind<Game::Zones::IZoneMenus>().FromInstance(menus);
        c.Bind<Game::UI::IMainMenuController>().FromInstance(mainMenu);
        for (const char* id : {"RECEPTIONIST", "PARALEGAL_WORKER", "DELIVERY_WORKER"}) {
            staffRows[id].id = staffRows[id].type = id;
        }
        staffRows["RECEPTIONIST"].salary = 5;
        staffRows["PARALEGAL_WORKER"].salary = 7;
        staffRows["DELIVERY_WORKER"].salary = 3;
        lawyerRow.id = lawyerRow.type = "LAWYER";
    }
    // Members are destroyed in reverse order, so the employees and lawyers go before the zones in
    // t, which is declared first. Taking everybody out of the zones here, while both sides still
    // exist, keeps a zone from being left with a pointer to a person already destroyed.
    ~Firm() {
        for (Game::Zones::BrovanEmployeeZoneController* zone : staffed) zone->FreeEmployee();
        for (Game::Zones::OfficeRoomController* office : withLawyer) office->FreeLawyer();
    }

    Zones::BrovanZoneStaticModel& Row(const std::string& id, const std::string& type, const std::string& kind) {
        Zones::BrovanZoneStaticModel& row = t.Row(id, 5);
        row.zoneType = type;
        row.controllerType = kind;
        // The key is built from the row's id, not the zone's: the ARCHIVE row gives ZONE_ARCHIVE,
        // and the adapter's name test reads ZONE_ARCHIVE_NAME.
        row.localizationKey = "ZONE_" + id;
        return row;
    }
    // T has to be a type that the row's kind produces, since the result of the dynamic_cast is
    // used at once. The level is written straight into the model after creation, so a zone is
    // built or unbuilt (level 0) without going through a build job.
    template <class T = Zones::BrovanZoneController>
    T& Zone(const std::string& id, const std::string& row, std::int32_t level = 1,
            Zones::BrovanZoneController* parent = nullptr) {
        auto* zone = dynamic_cast<T*>(t.zones.zones().Create(id, row));
        zone->Model().level = level;
        if (parent) parent->Hierarchy().Add(zone);
        return *zone;
    }
    // An employee of the row in the zone, on a recording view.
    void Staff(Game::Zones::BrovanEmployeeZoneController& zone, const std::string& row) {
        // Ids count up from 100 here and from 200 for lawyers, so the first employee is 100, the
        // second 101, and the two groups stay apart for up to 100 employees.
        employees.push_back(std::make_unique<Employees::EmployeeController>(
            std::make_unique<Employees::EmployeeModel>(100 + static_cast<int>(employees.size()), staffRows[row])));
        // Injection comes before spawning, so what the container supplies, such as the recording
        // views pool, is in place when the employee enters the world. The zone gets the employee
        // only after that, and is noted for the destructor to empty.
        t.zones.container.Inject(*employees.back());
        employees.back()->SpawnInWorld();
        zone.AssignEmployee(*employees.back());
        staffed.push_back(&zone);
    }
    Game::Lawyers::LawyerController& Lawyer(Game::Zones::OfficeRoomController& office, double salary) {
        auto model = std::make_unique<Game::Lawyers::LawyerModel>(200 + static_cast<int>(lawyers.size()), lawyerRow);
        // Has to happen before the move below, which leaves model null.
        model->baseSalary = salary;
        lawyers.push_back(std::make_unique<Game::Lawyers::LawyerController>(std::move(model)));
        office.AssociateLawyer(lawyers.back().get(), true);
        withLawyer.push_back(&office);
        return *lawyers.back();
    }
    Strings Stats(Zones::BrovanZoneController& zone) { return Lines(stats.GetStatsForZone(zone)); }
    Strings Management(Zones::BrovanZoneController& zone) { return Lines(stats.GetManagementStatsForZone(zone)); }

    // Declared first and so destroyed last: several members below take its container. The same
    // rule orders the rest, for example bonuses, skills, season and random before procedures, and
    // world and journal before views.
    Zones::Testing::GameZoneTestContext t;
    Game::Bonuses::Testing::BonusesWorld bonuses;
    Game::Statistics::BrovanStatisticsService statistics{bonuses.statistics};
    Skills::Testing::FakeSkillService skills;
    Season::Testing::FakeSeasonProceduresFeature season;
    Platform::Engine::Random random;
    Game::Procedures::ProcedureFeatureService procedures{{bonuses.service, skills, season, random}};
    Game::Settings::BalanceSettings balance;
    Tamsel::Core::Game::Utils::ColorLibrary colors;
    Investigations investigations;
    Platform::Engine::World world;
    Tamsel::People::Testing::Journal journal;
    Tamsel::People::Testing::RecordingViewsPool views{world, journal};
    Game::Zones::ZoneStatProviderFactory factory{t.zones.container};
    Game::Zones::ZonesStatsService stats{factory};
    BuildMenuShowing menus;
    Game::UI::DefaultMainMenuController mainMenu;
    Game::Zones::UIZonesAdapter zonesAdapter{t.zones.container};
    Game::Zones::UIManagementStatisticsAdapter management{t.zones.container};
    std::map<std::string, People::BrovanPeopleStaticModel> staffRows;
    People::BrovanPeopleStaticModel lawyerRow;
    std::vector<std::unique_ptr<Employees::EmployeeController>> employees;
    std::vector<std::unique_ptr<Game::Lawyers::LawyerController>> lawyers;
    std::vector<Game::Zones::BrovanEmployeeZoneController*> staffed;
    std::vector<Game::Zones::OfficeRoomController*> withLawyer;
};

// Three booths are built and two of them staffed, hence 2/3. The sums take those two alone: 2 *
// 2.5 = 5 clients an hour and 2 * 5 = 10 of salary. BOOTH_4 has a worker but level 0, and must
// change neither side of the fraction.
TEST(ZoneStats, TheReceptionCountsEveryBuiltBoothBelowTheLineButOnlyStaffedOnesInItsSums) {
    Firm firm;
    auto& reception = firm.Zone<Game::Zones::ReceptionController>("RECEPTION_01", "RECEPTION");
    for (const char* id : {"BOOTH_1", "BOOTH_2", "BOOTH_3"}) {
        auto& booth = firm.Zone<Game::Zones::ReceptionBoothController>(id, "BOOTH", 1, &reception);
        // id is a const char*, so one side is wrapped in std::string to compare the text and not
        // the addresses.
        if (id != std::string("BOOTH_3")) firm.Staff(booth, "RECEPTIONIST");
    }
    // Staffed but not built: counted nowhere.
    firm.Staff(firm.Zone<Game::Zones::ReceptionBoothController>("BOOTH_4", "BOOTH", 0, &reception), "RECEPTIONIST");

    // 30 s an hour over 12 s a client is 2.5 clients an hour a booth.
    EXPECT_EQ(firm.Stats(reception),
              Strings({"icon_clients: 5/h", "icon_queue: 0/0", "icon_receptionist: 2/3", "icon_money: -10/h"}));
    EXPECT_EQ(firm.Management(reception),
              Strings({"icon_money Costs: " + Tag(RED, "-10"), "icon_receptionist Employees: " + Tag(WHITE, "2"),
                       "icon_clients Clients per hour: " + Tag(WHITE, "5")}));
    // A booth shows no figures of its own, even when built and staffed.
    EXPECT_EQ(firm.Stats(*dynamic_cast<Zones::BrovanZoneController*>(firm.t.zones.zones().Find("BOOTH_1"))), Strings{});
}

TEST(ZoneStats, DesksAndTheirRoomReadPerHourFiguresAndAJobWithoutDurationReadsZero) {
    Firm firm;
    auto& room = firm.Zone<Game::Zones::StorageRoomController>("STORAGE_01", "STORAGE");
    auto& staffedDesk = firm.Zone<Game::Zones::GeneratorZoneController>("DESK_1", "DESK", 1, &room);
    auto& idleDesk = firm.Zone<Game::Zones::GeneratorZoneController>("DESK_2", "DESK", 1, &room);
    // No parent, so this desk stays out of the room's totals below; its salary would otherwise
    // make them -14.
    auto& instantDesk = firm.Zone<Game::Zones::GeneratorZoneController>("DESK_3", "INSTANT_DESK", 1);
    firm.Staff(staffedDesk, "PARALEGAL_WORKER");
    firm.Staff(instantDesk, "PARALEGAL_WORKER");

    struct Case {
        Game::Zones::GeneratorZoneController* desk;
        Strings figures;
    };
    // The idle desk still shows its 2.5 an hour and only loses the money line, as there is no
    // salary to pay. Without a duration the rate reads 0 while the salary is still charged.
    for (const Case& c :
         {Case{&staffedDesk, {"icon_docs: 2.5/h", "icon_money: -7/h"}}, Case{&idleDesk, {"icon_docs: 2.5/h"}},
          Case{&instantDesk, {"icon_docs: 0/h", "icon_money: -7/h"}}}) {
        SCOPED_TRACE(c.desk->Model().id);
        EXPECT_EQ(firm.Stats(*c.desk), c.figures);
        EXPECT_EQ(firm.Management(*c.desk), Strings{});
    }
    // Only the staffed desk counts towards the output: 2.5, not 5 for the two built ones. The room
    // writes its money with two decimals, unlike the desk's own line and the management costs.
    EXPECT_EQ(firm.Stats(room), Strings({"icon_docs: 2.5/h", "icon_receptionist: 1/2", "icon_money: -7.00/h"}));
    EXPECT_EQ(firm.Management(room),
              Strings({"icon_money Costs: " + Tag(RED, "-7"), "icon_receptionist Employees: " + Tag(WHITE, "1"),
                       "icon_docs Documents per hour: " + Tag(WHITE, "2.5")}));
}

TEST(ZoneStats, AnOfficeWithoutALawyerIsLeftOutOfItsProcedureTypesFigures) {
    Firm firm;
    auto& staffed = firm.Zone<Game::Zones::OfficeRoomController>("TRAFFIC_01", "TRAFFIC_OFFICE");
    auto& empty = firm.Zone<Game::Zones::OfficeRoomController>("TRAFFIC_02", "TRAFFIC_OFFICE");
    auto& unbuilt = firm.Zone<Game::Zones::OfficeRoomController>("TRAFFIC_03", "TRAFFIC_OFFICE", 0);
    auto& divorce = firm.Zone<Game::Zones::OfficeRoomController>("DIVORCE_01", "DIVORCE_OFFICE");
    firm.Lawyer(staffed, 40);
    // A salary this large makes a mistake plain: if the unbuilt office were counted, the costs
    // would read -1040 instead of -40 and the employees 2.
    firm.Lawyer(unbuilt, 1000);
    firm.Lawyer(divorce, 30);

    // The office's own list ignores the missing lawyer and shows the rate, queue size and reward
    // of its row.
    EXPECT_EQ(firm.Stats(empty), Strings({"icon_docs: 2.5/h", "icon_queue: 3", "icon_money: +250"}));
    // One office earns its 250 once; it is not multiplied by the 2.5 jobs an hour, which would
    // give 625. The office without a lawyer adds neither revenue nor cost.
    const Strings traffic{"icon_money Revenue: " + Tag(GREEN, "+250"), "icon_money Costs: " + Tag(RED, "-40"),
                          "icon_receptionist Employees: " + Tag(WHITE, "1")};
    // Every office of the type reads the type's figures.
    EXPECT_EQ(firm.Management(empty), traffic);
    EXPECT_EQ(firm.Management(staffed), traffic);
    EXPECT_FLOAT_EQ(firm.management.GetRevenueForProcedureType("TRAFFIC"), 250.0f);
    // 250 from the staffed traffic office plus 250 from the divorce office. Costs play no part in
    // this total.
    EXPECT_FLOAT_EQ(firm.management.GetTotalRevenueValue(), 500.0f);
    EXPECT_EQ(firm.management.GetProcedureTypeIcon("DIVORCE"), "icon_DIVORCE");
    EXPECT_EQ(Lines(firm.management.GetProcedureTypeStats("TRAFFIC")), traffic);
}

TEST(ZoneStats, TheDeliveryRoomSumsItsStaffedBoothsAndABoothShowsItsWorkerOnlyWhenItHasOne) {
    Firm firm;
    auto& room = firm.Zone("DELIVERY_01", "DELIVERY");
    auto& staffed = firm.Zone<Game::Zones::DeliveryBoothController>("TROLLEY_1", "TROLLEY", 1, &room);
    auto& idle = firm.Zone<Game::Zones::DeliveryBoothController>("TROLLEY_2", "TROLLEY", 1, &room);
    firm.Staff(staffed, "DELIVERY_WORKER");

    EXPECT_EQ(firm.Stats(staffed), Strings({"icon_outtray: 4", "icon_money: -3/h", "icon_speed: 2"}));
    EXPECT_EQ(firm.Stats(idle), Strings({"icon_outtray: 4"}));
    // The room sums what its staffed booth carries, 4 and not 8, while the idle booth still counts
    // in the 1/2.
    EXPECT_EQ(firm.Stats(room), Strings({"icon_outtray: 4", "icon_receptionist: 1/2", "icon_money: -3/h"}));
    EXPECT_EQ(firm.Management(room),
              Strings({"icon_money Costs: " + Tag(RED, "-3"), "icon_receptionist Employees: " + Tag(WHITE, "1"),
                       "icon_speed Speed: " + Tag(WHITE, "100%")}));

    // A room without built booths has no mean speed to divide: it reads 0.
    auto& bare = firm.Zone("DELIVERY_02", "DELIVERY");
    EXPECT_EQ(firm.Management(bare).back(), "icon_speed Speed: " + Tag(WHITE, "0%"));
}

TEST(ZoneStats, AZoneTypeWithoutAProviderLogsAndShowsNothing) {
    Firm firm;
    auto& hall = firm.Zone("HALL_01", "HALL");
    Strings errors;
    // The listener holds errors by reference, so it has to be removed before that vector goes out
    // of scope. The checks in between are EXPECT and not ASSERT, so the removal is reached even
    // when one of them fails.
    const int listener = Platform::Engine::Log::AddListener([&](const Platform::Engine::LogMessage& message) {
        if (message.type == Platform::Engine::LogType::Error) errors.push_back(message.message);
    });
    EXPECT_EQ(firm.Stats(hall), Strings{});
    EXPECT_EQ(firm.Management(hall), Strings{});
    Platform::Engine::Log::RemoveListener(listener);
    // Parentheses select the count-and-value constructor: two equal lines, one from each request.
    EXPECT_EQ(errors, Strings(2, "No IZoneStatProvider defines for zoneType = Hall"));
}

} // namespace

namespace {

using Game::Zones::eDocumentsToRetrieve;

TEST(UIZonesAdapter, TheNextLevelsRequirementReadsTheZoneThenTheInvestigationThenNothing) {
    Firm firm;
    Zones::BrovanZoneStaticModel& row = firm.Row("ARCHIVE", "Archive", "StorageRoom");
    // Entry 0 belongs to level 1 and entry 1 to level 2, so the archive at level 1 looks up index
    // 1: RECEPTION_01 at level 2, then STATS_1.
    row.zonesRequired = {"", "RECEPTION_01"};
    row.zoneLevelsRequired = {0, 2};
    row.investigationsRequired = {"", "STATS_1"};
    firm.Zone<Game::Zones::ReceptionController>("RECEPTION_01", "RECEPTION");
    auto& archive = firm.Zone<Game::Zones::StorageRoomController>("ARCHIVE_01", "ARCHIVE", 1);
    // The test rules decide whether the zone requirement is met, not the reception's level: the
    // reception stays at level 1 throughout, and clearing this entry alone moves the answer on to
    // the investigation.
    firm.t.rules.zoneUnmet.insert("ARCHIVE_01");

    EXPECT_EQ(firm.zonesAdapter.GetZoneDependencyTextShort(archive), "Needs Reception level 2");
    EXPECT_EQ(firm.zonesAdapter.GetZoneDependencyTextLong(archive), "Build Reception up to level 2 first");
    firm.t.rules.zoneUnmet.clear();
    EXPECT_EQ(firm.zonesAdapter.GetZoneDependencyTextShort(archive), "Needs STATS_1");
    firm.investigations.unlocked.insert("STATS_1");
    EXPECT_EQ(firm.zonesAdapter.GetZoneDependencyTextShort(archive), "");

    archive.Model().level = 3;
    EXPECT_EQ(firm.zonesAdapter.GetZoneCurrentLevelLabel(archive), "Level 3");
    EXPECT_EQ(firm.zonesAdapter.GetZoneNextLevelLabel(archive), "Level 4");
    EXPECT_EQ(firm.zonesAdapter.GetZoneName(archive), "ZONE_ARCHIVE_NAME");
}

TEST(UIZonesAdapter, TheDocumentChoiceStepsOverTheBuiltStorageRoomsOnly) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rooms; // zone type, document
        std::vector<eDocumentsToRetrieve> forward;              // from ALL on
        eDocumentsToRetrieve backFromAll;
    };
    using E = eDocumentsToRetrieve;
    // A document whose storage room does not stand is passed over, and the steps wrap round
    // through ALL. With no room at all a step from ALL lands on ALL again; stepping back from ALL
    // gives the last available document.
    const Case cases[] = {
        {"no room", {}, {E::ALL, E::ALL}, E::ALL},
        {"paralegal only", {{"Paralegal", "PARALEGAL"}}, {E::PARALEGAL, E::ALL}, E::PARALEGAL},
        {"archive and detective",
         {{"Archive", "ARCHIVE"}, {"Detective", "DETECTIVE"}},
         {E::ARCHIVE, E::DETECTIVE, E::ALL},
         E::DETECTIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Firm firm;
        for (const auto& [type, document] : c.rooms) {
            firm.Row(type, type, "StorageRoom").documentId = document;
            firm.Zone(std::string(type) + "_01", type);
        }
        auto& booth = firm.Zone<Game::Zones::DeliveryBoothController>("TROLLEY_1", "TROLLEY");
        // The booth keeps its choice between steps, so the expected values form a path: each step
        // starts where the previous one ended.
        for (E expected : c.forward) {
            firm.zonesAdapter.ChangeDocumentToRetrieve(booth, true);
            EXPECT_EQ(booth.DocumentsToRetrieve(), expected);
        }
        EXPECT_EQ(firm.zonesAdapter.GetNextDocumentToRetrieve(E::ALL, false), c.backFromAll);
        EXPECT_TRUE(firm.zonesAdapter.IsDocumentAvailable(E::ALL));
    }

    Firm firm;
    firm.Row("Archive", "Archive", "StorageRoom").documentId = "ARCHIVE";
    firm.Zone("Archive_01", "Archive");
    auto& unbuilt = firm.Zone<Game::Zones::DeliveryBoothController>("TROLLEY_1", "TROLLEY", 0);
    auto& built = firm.Zone<Game::Zones::DeliveryBoothController>("TROLLEY_2", "TROLLEY", 1);
    // Unlocked for both booths, so the level alone makes the answers differ.
    firm.investigations.unlocked.insert("DELIVERY_CONTROL");
    EXPECT_FALSE(firm.zonesAdapter.DeliveryBoothCanShowDocumentToRetrieve(unbuilt));
    EXPECT_FALSE(firm.zonesAdapter.DeliveryBoothCanUseChooseDocumentToRetrieve(unbuilt));
    EXPECT_TRUE(firm.zonesAdapter.DeliveryBoothCanShowDocumentToRetrieve(built));
    EXPECT_TRUE(firm.zonesAdapter.DeliveryBoothCanUseChooseDocumentToRetrieve(built));
    // The STORAGE row for this document exists, but no zone was created from it; a row alone does
    // not make the document available.
    EXPECT_FALSE(firm.zonesAdapter.IsDocumentAvailable(E::PARALEGAL));
    EXPECT_EQ(firm.zonesAdapter.GetDeliveryBoothDocumentToRetrieveLocalization(built), "Every document");
}

TEST(UIZonesAdapter, AFinishedBuildClosesItsBuildMenuAndRefreshesTheRoomMenusThenTheMainMenu) {
    Firm firm;
    BuildMenuShowing& menus = firm.menus;
    auto& office = firm.Zone("HALL_01", "HALL");
    auto& other = firm.Zone("HALL_02", "HALL");
    const Strings refreshes{"refresh STORAGE_ROOM",   "refresh RECEPTION",     "refresh OFFICE_ROOM",
                            "refresh GENERATOR_ZONE", "refresh DELIVERY_ROOM", "refresh DELIVERY_ZONE",
                            "refresh MANAGEMENT_ROOM"};

    menus.zone = &other;
    firm.zonesAdapter.RefreshMenusOnBuildFinished(office);
    EXPECT_EQ(menus.shown, refreshes) << "the build menu of another zone stays";
    // The main menu keeps a running count, 1 here and 2 after the second build, whereas shown is
    // cleared between the two.
    EXPECT_EQ(firm.mainMenu.refreshes, 1);

    menus.shown.clear();
    menus.zone = &office;
    firm.zonesAdapter.RefreshMenusOnBuildFinished(office);
    // The zone whose build ended is the one on show this time, so closing comes first and the
    // seven refreshes follow.
    Strings expected{"hide BUILD"};
    expected.insert(expected.end(), refreshes.begin(), refreshes.end());
    EXPECT_EQ(menus.shown, expected);
    EXPECT_EQ(firm.mainMenu.refreshes, 2);
}

TEST(UIZonesAdapter, TheBuildProgressIsTheBuildJobsOwnWhateverItsSpeed) {
    Firm firm;
    // The second factor is the one SpeedUp() switches to: 10 s at twice the speed is 20 s of a 100
    // s build, hence 0.2.
    firm.t.zones.settings.factors = {1.0f, 2.0f};
    firm.t.Row("SITE", 3, {100, 100, 100});
    auto& site = firm.t.Zone("SITE_01", "SITE", 1);
    site.Build().LevelUp();
    site.Build().SpeedUp();
    site.Tick(10.0f);
    // Twice as fast: a fifth of the way after 10 s, where time left over the duration would read 0.8 - 0.6.
    EXPECT_NEAR(firm.zonesAdapter.GetBuildProgress(site), 0.2f, 1e-4f);
    EXPECT_EQ(firm.zonesAdapter.GetFirstZoneToFinishBuilding(), &site);
}

TEST(UIManagementStatisticsAdapter, TheSummaryTheSectionsAndTheStorageFillAreReadOffTheFirm) {
    Firm firm;
    // No revenue anywhere: the first type is the best, and a balance of 0 is positive.
    EXPECT_EQ(firm.management.GetBestProcedureRentability(), "TRAFFIC");
    EXPECT_EQ(firm.management.GetBalancePerHour(), Tag(GREEN, "+0"));
    EXPECT_EQ(firm.management.GetCustomerServiceTypes(), Strings{});
    EXPECT_EQ(firm.management.GetProcedureTypes(), Strings{});

    auto& divorce = firm.Zone<Game::Zones::OfficeRoomController>("DIVORCE_01", "DIVORCE_OFFICE");
    firm.Lawyer(divorce, 30);
    EXPECT_EQ(firm.management.GetBestProcedureRentability(), "DIVORCE");
    EXPECT_EQ(firm.management.GetRentabilityProcedureType(), "Divorce");
    EXPECT_EQ(firm.management.GetTotalRevenue(), Tag(GREEN, "+250"));
    EXPECT_EQ(firm.management.GetBalancePerHour(), Tag(GREEN, "+250"));

    // The assignment replaces the whole set. With both ids unlocked, DIVORCE is the only procedure
    // type listed, because no traffic office was created, although its row exists.
    firm.investigations.unlocked = {"STATS_2", "STATS_4"};
    EXPECT_EQ(firm.management.GetProcedureTypes(), Strings{"DIVORCE"});
    // Reception is listed although this firm has no reception zone, while the delivery room
    // appears only after one has been created with a booth.
    EXPECT_EQ(firm.management.GetCustomerServiceTypes(), Strings{"Reception"});
    auto& room = firm.Zone("DELIVERY_01", "DELIVERY");
    firm.Zone<Game::Zones::DeliveryBoothController>("TROLLEY_1", "TROLLEY", 1, &room);
    EXPECT_EQ(firm.management.GetCustomerServiceTypes(), Strings({"Reception", "DeliveryRoom"}));
    EXPECT_EQ(firm.management.GetCustomerServiceTypeLabel("DeliveryRoom"), "Delivery");

    struct Case {
        std::int32_t capacity, stored;
        std::string text;
    };
    // 90% is still green and 91% is the first red value tried. 1 of 300 is 0.33% and reads 1%, so
    // the fraction rounds up and does not vanish. A capacity of 0 reads 0% instead of being
    // divided by.
    for (const Case& c : {Case{100, 91, Tag(RED, "(91%)")}, Case{100, 90, Tag(GREEN, "(90%)")},
                          Case{300, 1, Tag(GREEN, "(1%)")}, Case{0, 5, Tag(GREEN, "(0%)")}}) {
        SCOPED_TRACE(c.text);
        Firm storage;
        storage.Row("STORAGE", "Paralegal", "StorageRoom").documentId = "PARALEGAL";
        storage.t.zones.rows.rows["STORAGE"]->maxLevel = 5;
        // The row table hands out a base type, hence the cast to reach capacity. It is set before
        // the room is created from the row.
        dynamic_cast<Zones::BrovanZoneStaticModel&>(*storage.t.zones.rows.rows["STORAGE"]).capacity = {c.capacity};
        auto& paralegal = storage.Zone<Game::Zones::StorageRoomController>("STORAGE_01", "STORAGE");
        // Puts in the stored amount without regard to capacity, which the last case needs: 5 items
        // in a storage of 0.
        paralegal.AddElementWithoutRestrictions("PARALEGAL", c.stored);
        EXPECT_EQ(storage.management.GetProductionTypes(), Strings{"PARALEGAL"});
        EXPECT_EQ(storage.management.GetProductionTypeCapacityPercentage("PARALEGAL"), c.text);
        // The amount is the capacity itself, not what is stored.
        EXPECT_EQ(storage.management.GetProductionTypeCapacityAmount("PARALEGAL"), std::to_string(c.capacity));
    }
}

} // namespace
