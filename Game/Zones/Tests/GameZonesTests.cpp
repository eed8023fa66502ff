// The game zones over the zones registry: the building rules read from rows, the bonuses, and the zones'
// part of the save written as the save root's text and read into a new scene.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Zones/BrovanZoneBonusProvider.h"
#include "Game/Zones/BrovanZoneCanLevelUpService.h"
#include "Game/Zones/BrovanZoneDependenciesService.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Game/Investigation/InvestigationGameInstaller.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModuleInstaller.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Platform/DI/DiContainer.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Bonuses/Testing/BonusesWorld.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Bonuses/Runtime/Secondary/IBonusesEventsListener.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Investigation/Runtime/Testing/HeldRecordInvestigationSystem.h"
#include "Modules/Skills/Runtime/Testing/FakeSkillService.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Secondary/IImprovementTierProgress.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesInSceneService.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "Modules/Zones/Runtime/Tests/ZoneViewFixture.h"
#include "packages/zones/Runtime/Secondary/IZonesCreationService.h"
#include "packages/zones/Runtime/Secondary/IZonesHierarchyService.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using namespace Tamsel::Brovan;
using Tamsel::Brovan::Zones::BrovanZoneController;
using Tamsel::Brovan::Zones::Testing::GameZoneTestContext;
using Strings = std::vector<std::string>;

// Checks the game's zone rules over a test registry: which zones and investigations a level waits
// for, whether the money store can hold its cost, when a zone may level up, how bonuses are read,
// and what of the zones goes through the save. Small fakes for currencies, investigations and
// improvement progress let a case set the answer a rule reads. The save tests play one scene, turn
// its records into the save's text and load that text into a second scene made from the same rows,
// so what they compare has passed through JSON.
struct Capacity : Tamsel::Currency::ICurrencyCapacityService {
    explicit Capacity(double value) : value(value) {}
    double CurrencyCapacity() const override { return value; }
    double NextCurrencyCapacity() const override { return value; }
    double GetVaultCapacity(std::int32_t) const override { return value; }
    double value;
};

struct Currencies : Currency::ICurrencyService {
    // The money controller takes ownership of its capacity service, which gives the same value for
    // the present level and the next.
    explicit Currencies(double capacity) : money("money", std::make_unique<Capacity>(capacity)) {}
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const Currency::CurrenciesSaveData&) override {}
    Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
    // Whatever id is asked for, the answer is the one money controller; the three premium
    // currencies below are null, so a rule that used one would have nothing to call.
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string&) override { return &money; }
    Tamsel::Currency::ICurrencyController* MoneyController() override { return &money; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return nullptr;
    }
    Currency::BrovanCurrencyController money;
};

struct Investigations : Investigation::Testing::HeldRecordInvestigationSystem {
    bool IsInvestigationUnlocked(const std::string& id) const override { return unlocked.contains(id); }
    std::set<std::string> unlocked;
};

// The rows' rules read through the game's dependency service over the test's registry.
struct RulesOverRows {
    explicit RulesOverRows(GameZoneTestContext& t) : dependencies(t.zones.zones(), investigations, currencies) {}
    // The dependency service is built from these two fakes, so they have to be declared before it:
    // members are built in the order of their declaration. The money capacity here is 1000.
    Investigations investigations;
    Currencies currencies{1000};
    Game::Zones::BrovanZoneDependenciesService dependencies;
};

TEST(ZoneDependencies, NextLevelNeedsItsZoneAtItsLevelAndItsInvestigation) {
    GameZoneTestContext t;
    RulesOverRows rules(t);
    auto& office = t.Row("OFFICE", 3);
    // The rule lists are read at the zone's present level, so entry n holds what level n + 1
    // needs: at level 1 the office reads RECEPTION_1 and 2, at level 2 it reads ARCHIVE_1, 1 and
    // STATS_1. A blank id asks for nothing.
    office.zonesRequired = {"", "RECEPTION_1", "ARCHIVE_1"};
    office.zoneLevelsRequired = {0, 2, 1};
    office.investigationsRequired = {"", "", "STATS_1"};
    t.Row("RECEPTION", 3);
    BrovanZoneController& zone = t.Zone("OFFICE_1", "OFFICE", 0);
    BrovanZoneController& reception = t.Zone("RECEPTION_1", "RECEPTION", 1);

    struct Case {
        std::int32_t officeLevel, receptionLevel;
        bool zoneMet, investigationMet;
    };
    rules.investigations.unlocked.clear();
    for (const Case& c :
         {Case{0, 1, true, true},                              // level 1 needs nothing
          Case{1, 1, false, true},                             // level 2: the reception short of level 2
          Case{1, 2, true, true}, Case{2, 2, false, false}}) { // level 3: no archive zone, the investigation locked
        // Levels are written straight to the models, so a case needs no building time. With the
        // reception moving from 1 to 2 the answer for the office at level 1 turns from false to
        // true.
        zone.Model().level = c.officeLevel;
        reception.Model().level = c.receptionLevel;
        EXPECT_EQ(rules.dependencies.AreZoneDependenciesMet(zone), c.zoneMet) << c.officeLevel;
        EXPECT_EQ(rules.dependencies.AreInvestigationDependenciesMet(zone), c.investigationMet) << c.officeLevel;
        EXPECT_EQ(rules.dependencies.AreAllDependenciesMet(zone), c.zoneMet && c.investigationMet);
    }
    // The office is still at level 2 and its archive still absent; the unlocked id changes the
    // investigation half of the answer alone.
    rules.investigations.unlocked.insert("STATS_1");
    EXPECT_TRUE(rules.dependencies.AreInvestigationDependenciesMet(zone));
}

// The game's answers to the investigations over a real registry: paid in money, the bonus a global statistic,
// the save told at the start and at the finish, and the zone level that waited for it met only then.
TEST(ZoneDependencies, AZoneLevelWaitsForItsInvestigationUntilItFinishes) {
    GameZoneTestContext t;
    auto& office = t.Row("OFFICE", 3);
    // The third entry is the need of level 3, hence a zone made at level 2.
    office.investigationsRequired = {"", "", "STATS_1"};
    BrovanZoneController& zone = t.Zone("OFFICE_1", "OFFICE", 2);

    struct Rows : Investigation::IInvestigationStaticModelService {
        std::vector<std::shared_ptr<const Investigation::InvestigationStaticModel>> GetStaticModels() const override {
            std::vector<std::shared_ptr<const Investigation::InvestigationStaticModel>> rows;
            for (auto [id, cost] : {std::pair{"STATS_1", 300.0}, std::pair{"STATS_2", 5000.0}}) {
                auto row = std::make_shared<Investigation::InvestigationStaticModel>();
                row->id = id;
                row->unlockCost = cost;
                row->unlockTime = 60;
                row->statisticId = "CUSTOMER_TIMEWAIT";
                row->statisticValue = 0.25f;
                rows.push_back(row);
            }
            return rows;
        }
    } rows;
    struct Saves : Game::IGameSaver {
        void SaveGame(bool) override { ++count; }
        int count = 0;
    } saves;
    struct Clock : Tamsel::Core::Game::Utils::ITimeProvider {
        // The clock stands still, so the progress of an investigation below comes from Tick.
        std::int32_t Time() const override { return 0; }
    } clock;
    Tamsel::Statistics::HeldStatisticsRecord store;
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    Currencies currencies{10000};
    currencies.money.AddAmount(1000, "Test", "", "");
    // The bound objects are locals declared before the container, so they are still alive while it
    // is torn down.
    Platform::DI::DiContainer c;
    c.Bind<Investigation::IInvestigationStaticModelService>().FromInstance(rows);
    c.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(statistics);
    c.Bind<Currency::ICurrencyService>().FromInstance(currencies);
    c.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(t.zones.zones());
    c.Bind<Game::IGameSaver>().FromInstance(saves);
    c.Bind<Tamsel::Core::Game::Utils::ITimeProvider>().FromInstance(clock);
    Game::Investigation::InvestigationGameInstaller().InstallBindings(c);
    Investigation::InvestigationModuleInstaller().InstallBindings(c);
    auto& investigations = c.Resolve<Investigation::IInvestigationSystem>();
    investigations.Initialize();
    Game::Zones::BrovanZoneDependenciesService dependencies(t.zones.zones(), investigations, currencies);
    EXPECT_FALSE(dependencies.AreInvestigationDependenciesMet(zone));

    investigations.Find("STATS_2")->StartInvestigation(); // short of money: nothing
    investigations.Find("STATS_1")->StartInvestigation();
    // 1000 - 300 = 700: the start that was refused took no money, and the single save belongs to
    // STATS_1.
    EXPECT_EQ(currencies.money.GetAmount(), 700.0);
    EXPECT_EQ(saves.count, 1);
    EXPECT_FALSE(investigations.Find("STATS_2")->Model().InProgress);

    // The unlock time is 60: 59.5 falls short, and 0.5 more reaches it exactly, as both numbers
    // have exact binary forms.
    investigations.Tick(59.5f);
    EXPECT_FALSE(dependencies.AreInvestigationDependenciesMet(zone));
    investigations.Tick(0.5f);
    EXPECT_TRUE(dependencies.AreInvestigationDependenciesMet(zone));
    // The row's statistic id is written with GLOBAL_ in front, and its value 0.25 is there once
    // the investigation has finished.
    EXPECT_FLOAT_EQ(statistics.GetFloat("GLOBAL_CUSTOMER_TIMEWAIT"), 0.25f);
    EXPECT_EQ(saves.count, 2);
    investigations.Dispose();
}

TEST(ZoneDependencies, TheVaultIsNeverHeldToTheMoneyCapacity) {
    GameZoneTestContext t;
    RulesOverRows rules(t);
    auto& vault = t.Row("VAULT", 3);
    vault.zoneType = "MoneyVault";
    // The cost of 5000 is above the capacity of 1000, yet the vault passes by its MoneyVault type.
    // The office's 1000.5 fails, and the booth's 1000 passes, since a cost equal to the capacity
    // still fits.
    vault.moneyCost = {5000};
    t.Row("OFFICE", 3).moneyCost = {1000.5};
    t.Row("BOOTH", 3).moneyCost = {1000};

    EXPECT_TRUE(rules.dependencies.IsVaultCapacityEnough(t.Zone("MONEY_VAULT_01", "VAULT")));
    EXPECT_FALSE(rules.dependencies.IsVaultCapacityEnough(t.Zone("OFFICE_1", "OFFICE")));
    EXPECT_TRUE(rules.dependencies.IsVaultCapacityEnough(t.Zone("BOOTH_1", "BOOTH")));
    EXPECT_EQ(rules.dependencies.Vault(), t.zones.zones().Find("MONEY_VAULT_01"));
}

struct TierProgress : Zones::IImprovementTierProgress {
    float CurrentTierProgress() const override { return progress; }
    float progress = 0;
};
struct ImprovedZone : BrovanZoneController, Zones::IBrovanImprovementZone {
    using BrovanZoneController::BrovanZoneController;
    // The level-up service reaches the progress through this interface; a zone without it, such as
    // the plain room, has no tier to wait for.
    const Zones::IImprovementTierProgress& GetImprovementSubController() const override { return tier; }
    TierProgress tier;
};

TEST(ZoneCanLevelUp, AZoneWithImprovementsWaitsForItsCompleteTier) {
    GameZoneTestContext t;
    t.Row("OFFICE", 3).controllerType = "Improved";
    t.Row("ROOM", 3);
    // The name has to equal the row's controllerType and be registered before the zone is made;
    // the reference cast below throws for a zone of another class.
    t.kinds.AddController<ImprovedZone>("Improved");
    auto& office = dynamic_cast<ImprovedZone&>(t.Zone("OFFICE_1", "OFFICE", 1));
    BrovanZoneController& room = t.Zone("ROOM_1", "ROOM", 1);
    const Game::Zones::BrovanZoneCanLevelUpService service;

    office.tier.progress = 0.99f;
    EXPECT_FALSE(service.ZoneMeetRequirementsToLevelUp(office));
    office.tier.progress = 1.0f;
    EXPECT_TRUE(service.ZoneMeetRequirementsToLevelUp(office));
    office.tier.progress = 0.0f;
    // Level 0 wins over the tier: with progress 0 the unbuilt office may still be levelled up.
    office.Model().level = 0;
    EXPECT_TRUE(service.ZoneMeetRequirementsToLevelUp(office)) << "not built";
    EXPECT_TRUE(service.ZoneMeetRequirementsToLevelUp(room)) << "no improvements";
    room.Model().level = 3;
    EXPECT_FALSE(service.ZoneMeetRequirementsToLevelUp(room)) << "at its maximum";
}

TEST(ZoneBonuses, ADeliveryBoothsStorageCountsTheCapacitySkillOnEveryReading) {
    Game::Bonuses::Testing::BonusesWorld world;
    Game::Bonuses::BrovanBonusesService& service = world.service;
    Tamsel::Brovan::Bonuses::BonusesSystem& bonuses = world.bonuses;
    Skills::Testing::FakeSkillService skills;
    Game::Zones::BrovanZoneBonusProvider provider(service, skills);
    // Storage is read as a whole number: 1.5 gives 2. With the skill's 3.7 the sum 5.2 reads as 5;
    // rounding the two parts apart would give 2 + 4 = 6.
    bonuses.AddToBonus("BOOTH_1_STORAGE_CAPACITY", 1.5f);
    // A global key, so OFFICE_1 gets the 2 without a bonus under its own id.
    bonuses.AddToBonus("GLOBAL_UPGRADE_QUEUE_LAWYER_OFFICE", 2);

    EXPECT_EQ(provider.GetUpgradeQueueAmount("OFFICE_1"), 2);
    EXPECT_EQ(provider.GetStorageBonusAmount("BOOTH_1", "DeliveryBooth"), 2) << "no skill active";
    Skills::Testing::FakeActiveSkill& skill = skills.Add(Skills::eSkillType::DELIVERY_WORKER_CAPACITY, 3.7f);
    EXPECT_EQ(provider.GetStorageBonusAmount("BOOTH_1", "DeliveryBooth"), 5);
    // The second reading gives the same 5, so the skill's share is added for the answer and not
    // stored into the bonus.
    EXPECT_EQ(provider.GetStorageBonusAmount("BOOTH_1", "DeliveryBooth"), 5);
    EXPECT_EQ(provider.GetStorageBonusAmount("BOOTH_1", "ReceptionBooth"), 2) << "only delivery booths";
    // Two uses for the two delivery booth readings with the skill active; the ReceptionBooth
    // reading adds none.
    EXPECT_EQ(skill.uses, 2);
}

// One scene's zones made from the same rows, with their part of the save.
struct Scene {
    Scene() {
        // The lists give the building times of the levels in order: HQ takes 20 to reach level 1,
        // the desk 0 and then 10.
        t.Row("HQ", 3, {20, 40, 40});
        t.Row("DESK", 2, {0, 10});
        t.Row("LOBBY", 4, {0, 50, 50, 50});
        t.Row("STORE", 2).capacity = {10};
    }
    // The zones as the scene has them: HQ with its desk, an idle store, a lobby whose view starts at 2.
    void Make() {
        hq = &t.Zone("HQ_1", "HQ");
        desk = &t.Zone("DESK_1", "DESK");
        // The link is made by hand here; in ViewScene the hierarchy service finds it from the
        // nested views.
        hq->Hierarchy().Add(desk);
        store = &t.Zone("STORE_1", "STORE");
        lobby = &t.Zone("LOBBY_1", "LOBBY", 0, 2);
    }
    GameZoneTestContext t;
    Game::Zones::BrovanZonesSystemPersistentService zonesSave{t.zones.zones()};
    BrovanZoneController *hq = nullptr, *desk = nullptr, *store = nullptr, *lobby = nullptr;
};

TEST(ZonesSave, TheSceneEnteredAnewHasTheSameLevelsAndTheBuildResumed) {
    Tamsel::Json::Testing::JsonTestSystem json;
    Scene played;
    played.Make();
    // Starts the build of level 1, which takes 20; the 5 ticked next leave 15, which the loaded
    // scene has to show.
    played.hq->Build().LevelUp();
    played.hq->Tick(5);
    played.desk->Model().level = 1; // above 0 under a parent that is not built yet
    // What lies in storage does not earn a zone a record: the store at level 0 with no build is
    // left out even with 3 elements in it.
    played.store->Storage().AddElementWithoutRestrictions("PARALEGAL", 3);
    played.lobby->Model().level = 1;
    // A build from 1 to 2 that does not resume after the load: the view starts at 2, so the level
    // is already reached.
    played.lobby->Build().LevelUp();

    Game::BrovanGamePersistentModel root;
    root.zones = *played.zonesSave.GeneratePersistentData();
    std::set<std::string> saved;
    for (const auto& [id, record] : root.zones) saved.insert(id);
    EXPECT_EQ(saved, (std::set<std::string>{"DESK_1", "HQ_1", "LOBBY_1"})) << "the idle store is left out";
    const std::string text = *json.json.SerializeObject(root);
    const nlohmann::json stored = nlohmann::json::parse(text);
    EXPECT_EQ(stored["zones"]["HQ_1"]["buildJob"]["timeElapsed"], 5.0);
    // A plain zone's record carries no type mark, unlike that of a delivery booth.
    EXPECT_FALSE(stored["zones"]["HQ_1"].contains("$type"));
    EXPECT_EQ(stored["zones"]["DESK_1"]["level"], 1);

    Game::BrovanGamePersistentModel loaded;
    ASSERT_TRUE(json.json.PopulateObject(text, loaded));
    // A record for an id with no zone in the next scene; loading has to pass over it and keep it.
    loaded.zones["GONE_1"] = std::make_shared<Zones::BrovanZonePersistentModel>();
    Scene next;
    next.Make();
    // Clears the lines written while the zones were made, so that what is found below was shown by
    // the load.
    next.t.zones.trace.lines.clear();
    next.zonesSave.LoadPersistentData(loaded.zones);

    ASSERT_TRUE(next.hq->Build().IsBuilding());
    EXPECT_FLOAT_EQ(next.hq->Build().RemainingTime(), 15.0f);
    EXPECT_EQ(next.desk->Model().level, 1);
    EXPECT_EQ(next.store->Model().level, 0);
    EXPECT_EQ(next.lobby->Model().level, 2) << "never below the view's initial level";
    EXPECT_FALSE(next.lobby->Build().IsBuilding());
    const Strings shown = next.t.zones.trace.Only({"STORE_1 Show"});
    ASSERT_FALSE(shown.empty()) << "a zone absent from the save shows its level";
    EXPECT_EQ(shown.back(), "STORE_1 ShowLevel 0");
    EXPECT_EQ(next.zonesSave.GeneratePersistentData()->count("GONE_1"), 1u)
        << "kept in the save, to come back with its row";
    EXPECT_TRUE(next.zonesSave.IsUnplaced("GONE_1"));
    EXPECT_FALSE(next.zonesSave.IsUnplaced("HQ_1"));
}

// A scene of real zone views made into zones by the creation and hierarchy services: the head office with
// its desk nested below it, a lobby whose view starts at level 2, and a view left inactive.
struct ViewScene {
    ViewScene() {
        // The names carry the level in two digits, and _Building marks a building site named after
        // the level being left: HQ at 0 shows Room_00_Building while level 1 is under way.
        for (const char* level : {"Room_00", "Room_01", "Room_02", "Room_00_Building"}) views.Template(level);
        t.Row("HQ", 3, {20, 40, 40});
        t.Row("DESK", 2, {0, 10});
        t.Row("LOBBY", 4, {0, 50, 50, 50});
        auto& hqView = View("HQ_1", "HQ");
        // The desk's object is a child of HQ's, and that nesting is what gives the desk its parent
        // zone.
        View("DESK_1", "DESK", 0, &hqView.gameObject());
        View("LOBBY_1", "LOBBY", 2);
        View("OFF_1", "HQ").gameObject().SetActive(false);
        // The loader's factory and the time service the views are injected with.
        t.zones.container.Bind<Tamsel::TemplateCollection::TemplateCollectionLoader::Factory>().FromInstance(
            views.factory);
        t.zones.container.Bind<Tamsel::Time::ITimeService>().FromInstance(views.time);
        // The views are gathered after the last one is placed and OFF_1 is switched off, as a view
        // added later would not be in the list. Zones are created before the hierarchy is
        // resolved, since a link needs both its ends.
        t.zones.scene.views = Zones::BrovanZonesInSceneService(views.world).FindZoneViewsInScene();
        t.zones.container.Resolve<Tamsel::Zones::IZonesCreationService>().Create();
        t.zones.container.Resolve<Tamsel::Zones::IZonesHierarchyService>().ResolveHierarchy();
    }
    Zones::BrovanZoneView& View(const std::string& id, const std::string& row, std::int32_t initialLevel = 0,
                                Platform::Engine::SceneObject* parent = nullptr) {
        auto& view = views.View<Zones::BrovanZoneView>(id, parent);
        view.templateId = row;
        view.initialLevel = initialLevel;
        return view;
    }
    BrovanZoneController& Zone(const std::string& id) {
        // Find must give a zone here, as its result is dereferenced; an id that may be absent,
        // such as OFF_1, is looked up with Find itself.
        return dynamic_cast<BrovanZoneController&>(*t.zones.zones().Find(id));
    }
    std::string Shown(const std::string& id) {
        const Platform::Engine::SceneObject* shown =
            dynamic_cast<const Zones::BrovanZoneView&>(*Zone(id).BaseView()).InstanceInScene();
        return shown ? shown->name() : "";
    }
    // Declared before t, whose container is bound to the factory and the time service held here,
    // so they outlive it.
    Tamsel::Brovan::Zones::Testing::ZoneViewFixture views;
    GameZoneTestContext t;
    Game::Zones::BrovanZonesSystemPersistentService zonesSave{t.zones.zones()};
};

TEST(ZonesSave, TheComposedSceneEnteredAnewResumesTheBuildFromItsViews) {
    Tamsel::Json::Testing::JsonTestSystem json;
    std::string text;
    {
        // The first scene ends with this block, so the text is the one thing that reaches the
        // second scene.
        ViewScene played;
        EXPECT_EQ(played.t.zones.zones().Find("OFF_1"), nullptr) << "an inactive view makes no zone";
        EXPECT_EQ(played.Zone("DESK_1").ParentZone(), &played.Zone("HQ_1"));
        EXPECT_EQ(played.Zone("LOBBY_1").Model().level, 2);
        played.Zone("HQ_1").Build().LevelUp();
        played.Zone("HQ_1").Tick(5);
        Game::BrovanGamePersistentModel root;
        root.zones = *played.zonesSave.GeneratePersistentData();
        text = *json.json.SerializeObject(root);
    }
    Game::BrovanGamePersistentModel loaded;
    ASSERT_TRUE(json.json.PopulateObject(text, loaded));
    // The desk at level 0 with no build has no record; in the test above it stood at level 1 and
    // had one.
    EXPECT_EQ(loaded.zones.count("DESK_1"), 0u);

    ViewScene next;
    next.zonesSave.LoadPersistentData(loaded.zones);
    ASSERT_TRUE(next.Zone("HQ_1").Build().IsBuilding());
    EXPECT_FLOAT_EQ(next.Zone("HQ_1").Build().RemainingTime(), 15.0f);
    EXPECT_EQ(next.Shown("HQ_1"), "Room_00_Building") << "the site of the level under way";
    EXPECT_EQ(next.Zone("LOBBY_1").Model().level, 2);
    EXPECT_EQ(next.Shown("LOBBY_1"), "Room_02");
    EXPECT_EQ(next.Shown("DESK_1"), "Room_00") << "absent from the save, it shows its level";
    // The resumed build needs the 15 that were left, not the full 20.
    next.Zone("HQ_1").Tick(15);
    EXPECT_EQ(next.Zone("HQ_1").Model().level, 1);
}

} // namespace
