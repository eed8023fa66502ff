// The lawyers registry over the people layer, with an office and the season, the draw, the server's exchange and
// the menus faked.
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Lawyers/HireLawyerEvents.h"
#include "Game/Lawyers/ILawyersSystemEventsListener.h"
#include "Game/Lawyers/LawyerCanBeChangedService.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerShouldBeSeasonal.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/LawyersSystemEventsListener.h"
#include "Game/Lawyers/Ports/ILawyerDraftSystem.h"
#include "Game/Lawyers/Ports/ILawyerExchangeCall.h"
#include "Game/Lawyers/Ports/ILawyersMenus.h"
#include "Game/Save/HeldRootSaveService.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeStaticModelProvider.h"
#include "Modules/LawyerDraft/Runtime/Primary/ILawyerAttributeGenerator.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEffect.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubControllerFactory.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "packages/zones/Tests/ZonesTestContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Lawyers;
using Tamsel::Brovan::Game::LawyerPersistentModel;
using Tamsel::Brovan::Game::LawyersSystemPersistentModel;
using Tamsel::Brovan::LawyerAttributes::AttributeModel;
using Tamsel::Brovan::LawyerAttributes::AttributeStaticModel;
using Tamsel::Brovan::LawyerAttributes::eRarity;
using Tamsel::Brovan::Prestige::PrestigeRankStaticModel;
using Strings = std::vector<std::string>;

// An office room with its zone's timed jobs; what it is told goes to the journal.
class FakeOffice : public Tamsel::Zones::ZoneController, public Tamsel::Brovan::Zones::ILawyerOffice {
public:
    FakeOffice(const std::string& id, Strings& journal)
        : ZoneController(std::make_unique<Tamsel::Zones::ZoneModel>(id, Row(id))), journal(journal) {}

    Tamsel::Zones::ZoneController& Zone() override { return *this; }
    Tamsel::Brovan::Zones::IOfficeLawyer* Lawyer() const override { return lawyer; }
    void AssociateLawyer(Tamsel::Brovan::Zones::IOfficeLawyer* value, bool fromLoad) override {
        if (!value) return;
        lawyer = value;
        journal.push_back(Model().id + (fromLoad ? " AssociateLawyer fromLoad" : " AssociateLawyer"));
    }
    void FreeLawyer() override {
        lawyer = nullptr;
        journal.push_back(Model().id + " FreeLawyer");
    }
    const std::string& ProcedureType() const override { return procedureType; }
    float GetProcedureDuration(bool includeInstantJobChance) override {
        journal.push_back(Model().id + (includeInstantJobChance ? " duration with instant" : " duration"));
        return 30.0f;
    }

    std::string procedureType = "TRAFFIC";

private:
    static std::shared_ptr<Tamsel::Zones::ZoneStaticModel> Row(const std::string& id) {
        auto row = std::make_shared<Tamsel::Zones::ZoneStaticModel>();
        row->id = id;
        row->maxLevel = 1;
        return row;
    }
    Strings& journal;
    Tamsel::Brovan::Zones::IOfficeLawyer* lawyer = nullptr;
};

struct Zones : Tamsel::Zones::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    Tamsel::Zones::ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    void Remove(const std::string& id) override { zones.erase(id); }
    Tamsel::Zones::ZoneController* Find(const std::string& id) const override {
        const auto found = zones.find(id);
        return found == zones.end() ? nullptr : found->second.get();
    }
    std::vector<Tamsel::Zones::ZoneController*> Find(const Filter&) const override { return {}; }
    Tamsel::Zones::ZoneController* FindFirst(const Filter&) const override { return nullptr; }
    std::map<std::string, std::unique_ptr<Tamsel::Zones::ZoneController>> zones;
};

struct Ranks : Tamsel::Brovan::Prestige::IPrestigeRankProvider {
    std::shared_ptr<PrestigeRankStaticModel> GetCurrentPrestigeRankStaticModel() const override { return current; }
    std::shared_ptr<PrestigeRankStaticModel> GetNextPrestigeRankStaticModel() const override { return next; }
    static std::shared_ptr<PrestigeRankStaticModel> Rank(float hireAttributeBase) {
        auto rank = std::make_shared<PrestigeRankStaticModel>();
        rank->hireAttributeBase = hireAttributeBase;
        return rank;
    }
    std::shared_ptr<PrestigeRankStaticModel> current = Rank(10.0f);
    std::shared_ptr<PrestigeRankStaticModel> next = Rank(20.0f);
};

// Rows "SMART" (COMMON) and "SHARP" (RARE); a draw gives the prefix's rows, valued 0.5.
struct Attributes : Tamsel::Brovan::LawyerAttributes::IAttributeStaticModelProvider,
                    Tamsel::Brovan::LawyerDraft::ILawyerAttributeGenerator {
    Attributes() {
        Add("SMART", eRarity::COMMON);
        Add("SHARP", eRarity::RARE);
    }
    void Add(const std::string& id, eRarity rarity) {
        auto row = std::make_shared<AttributeStaticModel>();
        row->id = id;
        row->rarity = rarity;
        rows.insert_or_assign(id, row);
    }
    std::shared_ptr<AttributeStaticModel> GetAttributeStaticModel(const std::string& id) const override {
        const auto found = rows.find(id);
        return found == rows.end() ? nullptr : found->second;
    }
    const Rows& GetAllAttributes() const override { return rows; }
    void Initialize() override { ++initialized; }
    void Dispose() override { ++disposed; }
    std::vector<AttributeModel> GenerateAttributesFromDraftPrefix(const std::string& prefix, bool premium) override {
        draws.push_back(prefix + (premium ? " premium" : ""));
        std::vector<AttributeModel> drawn;
        for (const std::string& id : byPrefix[prefix]) drawn.emplace_back(GetAttributeStaticModel(id), 0.5f);
        return drawn;
    }
    std::vector<AttributeModel> GenerateAttributesFromDraft(const Tamsel::Brovan::LawyerDraft::DraftStaticModel&,
                                                            bool) override {
        return {};
    }
    Rows rows;
    std::map<std::string, Strings> byPrefix{{"DRAFT", {"SMART"}}, {"SPIN", {"SMART", "SHARP"}}};
    Strings draws;
    int initialized = 0;
    int disposed = 0;
};

// Holds each exchange until the test answers it.
struct ExchangeCalls : ILawyerExchangeCall {
    void Exchange(const std::string& exchangeId, eRarity rarity, std::function<void()> onOk) override {
        calls.push_back(exchangeId + " " + Tamsel::Brovan::LawyerAttributes::ToString(rarity));
        pending.push_back(std::move(onOk));
    }
    void Confirm() {
        auto ok = std::move(pending.front());
        pending.erase(pending.begin());
        ok();
    }
    Strings calls;
    std::vector<std::function<void()>> pending;
};

struct Listener : ILawyersSystemEventsListener {
    void OnLawyerHired(LawyerController& lawyer) override { Note("hired", lawyer); }
    void OnGachaLawyerHired(LawyerController& lawyer, eRarity rarity) override {
        Note("spin hired " + Tamsel::Brovan::LawyerAttributes::ToString(rarity), lawyer);
    }
    void OnLawyerFired(LawyerController& lawyer) override { Note("fired", lawyer); }
    void OnLawyerDraftOffer(LawyerController& lawyer) override { Note("offer", lawyer); }
    void OnLawyerDraftRejected(LawyerController& lawyer) override { Note("rejected", lawyer); }
    void Note(const std::string& what, const LawyerController& lawyer) {
        events.push_back(what + " " + std::to_string(lawyer.Id()));
    }
    Strings events;
};

// The people layer with the row "LAWYER" making lawyers, an office zone's jobs, and the registry over fakes.
class LawyersWorld : public Tamsel::Brovan::People::Testing::PeopleLayerTestWorld {
public:
    LawyersWorld() {
        AddRow("LAWYER", "LAWYER").controllerType = "LawyerController";
        settings.baseLawyerCapacity = 2;
        settings.lawyerGachaSalaryVariability = 1.0f;
        container.Bind<Tamsel::Zones::IZoneSettings>().FromInstance(zoneSettings);
        Tamsel::Zones::ZonesGameDefaultInstaller::InstallDefaultPorts(container);
        container.Bind<Tamsel::Zones::ZoneBuildSubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::ZoneHierarchySubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::ZoneSlotsSubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::ZoneTimedJobsSubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(static_cast<Tamsel::Zones::IZonesSystem&>(zones));
        container.Bind<Tamsel::Brovan::LawyerAttributes::IAttributeStaticModelProvider>().FromInstance(
            static_cast<Tamsel::Brovan::LawyerAttributes::IAttributeStaticModelProvider&>(attributes));
        user.LawyerExchangeIds = {"EX_HELD"};
        NewSystem();
    }
    // As the game goes: the people let go of the zones and jobs before those go.
    ~LawyersWorld() override {
        lawyers->Dispose();
        system().ReleaseWorld();
    }

    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override {
        if (templateId != LawyersSystem::LAWYER_STATIC_ID) return PeopleLayerTestWorld::CreateModel(id, templateId);
        const auto* row =
            dynamic_cast<const Tamsel::Brovan::People::BrovanPeopleStaticModel*>(FindPeopleStaticModel(templateId));
        return std::make_unique<LawyerModel>(id, *row);
    }
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        if (!dynamic_cast<LawyerModel*>(model.get())) return PeopleLayerTestWorld::CreateController(std::move(model));
        auto controller = container.Instantiate<LawyerController>();
        controller->SetModel(std::move(model));
        return controller;
    }

    // A registry in place of the one before (which keeps its people), initialised.
    LawyersSystem& NewSystem() {
        if (lawyers) lawyers->Dispose();
        lawyers = std::make_unique<LawyersSystem>(LawyersSystem::Collaborators{
            system(), &zones, attributes, exchange, draft, settings, &ranks, listener, &save, seasonal, &user, random});
        lawyers->Initialize();
        return *lawyers;
    }
    FakeOffice& Office(const std::string& id) {
        auto office = std::make_unique<FakeOffice>(id, journal);
        office->Inject(container);
        office->Initialize();
        FakeOffice& made = *office;
        zones.zones[id] = std::move(office);
        return made;
    }
    LawyerController& Hire(const std::string& prefix = "DRAFT") {
        LawyerController* lawyer = lawyers->CreateLawyerForDraft(prefix);
        EXPECT_TRUE(lawyer && lawyers->AddLawyer(*lawyer));
        return *lawyer;
    }
    Tamsel::TimedJobs::ITimedJobsSystem& jobs() { return container.Resolve<Tamsel::TimedJobs::ITimedJobsSystem>(); }
    bool IsPerson(std::int32_t id) {
        auto& people = container.Resolve<Tamsel::People::IPeopleSystem>();
        return !people.Find([id](const Tamsel::People::PeopleController& p) { return p.Id() == id; }).empty();
    }

    Tamsel::Zones::Testing::Settings zoneSettings;
    Zones zones;
    Attributes attributes;
    ExchangeCalls exchange;
    HeldLawyerDraftSystem draft;
    Tamsel::Brovan::Game::Settings::BalanceSettings settings;
    Ranks ranks;
    Listener listener;
    Tamsel::Brovan::Game::HeldRootSaveService save;
    Tamsel::Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    LawyerShouldBeSeasonal seasonal{&season};
    Tamsel::Json::Testing::JsonTestSystem json;
    Tamsel::Brovan::User::BrovanUserModel user{json.json};
    Platform::Engine::Random random{7};
    std::unique_ptr<LawyersSystem> lawyers;
};

TEST(LawyersSystemTest, TheDraftIsHeldToTheCapacityAndSpinsHireEveryPrizePastIt) {
    LawyersWorld w;
    LawyerController& first = w.Hire();
    EXPECT_EQ(first.Lawyer()->rarity, 1) << "its one COMMON attribute";
    EXPECT_EQ(w.attributes.draws, Strings{"DRAFT"});
    w.Hire();
    LawyerController* third = w.lawyers->CreateLawyerForDraft("DRAFT");
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(w.lawyers->AddLawyer(*third));
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 2u);
    EXPECT_EQ(w.listener.events.size(), 2u) << "a refused hire tells nobody";

    w.season.active = true;
    w.season.seasonalLawyers = true;
    w.season.seasonId = "SEASON_1";
    w.lawyers->CreateLawyersFromGacha(eRarity::EPIC, {{"SPIN", "EX_1"}, {"SPIN", "EX_2"}});
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 4u);
    EXPECT_FALSE(w.lawyers->CanHireMoreLawyers());
    EXPECT_EQ(w.season.lawyersChecked, (Strings{"draft", "draft", "draft", "spin", "spin"}))
        << "a spin's lawyer meets the season's rule with its exchange id";
    LawyerController& won = *w.lawyers->FindFirst([](const LawyerController& l) { return l.FromGacha(); });
    EXPECT_EQ(won.Lawyer()->exchangeId, "EX_1");
    EXPECT_EQ(won.Season(), "SEASON_1");
    EXPECT_EQ(won.Lawyer()->rarity, 2);
    EXPECT_EQ(won.Lawyer()->baseSalary, w.lawyers->GetLawyerIdealSalary(won)) << "variability 1: no draw";
    EXPECT_EQ(w.listener.events.back(), "spin hired EPIC " + std::to_string(won.Id() + 1));
}

TEST(LawyersSystemTest, TheIdealSalaryWeighsEachAttributeByRarityAtTheRankOfItsKind) {
    struct Case {
        const char* name;
        std::string exchangeId;
        bool hasNext;
        bool hasCurrent;
        double ideal;
    };
    // SMART (COMMON x1) and SHARP (RARE x1.5): 2.5 x the rank's base.
    for (const Case& c :
         {Case{"draft at the current rank", "", true, true, 25.0},
          Case{"spin at the next rank", "EX_HELD", true, true, 50.0},
          Case{"spin at the last rank", "EX_HELD", false, true, 25.0}, Case{"no rank", "", false, false, 0.0}}) {
        LawyersWorld w;
        if (!c.hasNext) w.ranks.next = nullptr;
        if (!c.hasCurrent) w.ranks.current = nullptr;
        LawyerController& lawyer = *w.lawyers->CreateLawyerForDraft("SPIN");
        lawyer.Lawyer()->exchangeId = c.exchangeId;
        EXPECT_DOUBLE_EQ(w.lawyers->GetLawyerIdealSalary(lawyer), c.ideal) << c.name;
    }
    LawyersWorld w;
    LawyerController& lawyer = *w.lawyers->CreateLawyerForDraft("SPIN");
    for (float variability : {0.8f, 1.25f}) {
        w.settings.lawyerGachaSalaryVariability = variability;
        for (int draw = 0; draw < 20; ++draw) {
            const double salary = w.lawyers->GetGachaLawyerSalary(lawyer);
            EXPECT_GE(salary, 25.0 * std::min(variability, 1.0f)) << variability;
            EXPECT_LE(salary, 25.0 * std::max(variability, 1.0f)) << variability;
        }
    }
}

TEST(LawyersSystemTest, TheHourlySalaryIsRoundedHalfToEvenInAndOutOfAnOffice) {
    LawyersWorld w;
    FakeOffice& office = w.Office("OFFICE_1");
    LawyerController& placed = w.Hire();
    LawyerController& free = w.Hire();
    w.lawyers->AssignLawyerToOffice(placed, office);
    for (const auto& [base, paid] : std::vector<std::pair<double, double>>{{10.5, 10.0}, {11.5, 12.0}, {9.4, 9.0}}) {
        placed.Lawyer()->baseSalary = base;
        free.Lawyer()->baseSalary = base;
        EXPECT_EQ(placed.GetSalary(), paid) << base;
        EXPECT_EQ(free.GetSalary(), paid) << base;
    }
    EXPECT_EQ(w.lawyers->HiredLawyerSalaries(), (std::vector<double>{9.0, 9.0}));
}

TEST(LawyersSystemTest, AnOrdinaryLawyerGoesAtOnceAndASpinsOnlyOnceTheServerHasExchangedIt) {
    LawyersWorld w;
    LawyerController& ordinary = w.Hire();
    const std::int32_t ordinaryId = ordinary.Id();
    w.lawyers->FireLawyer(ordinary);
    EXPECT_TRUE(w.exchange.calls.empty());
    EXPECT_EQ(w.save.forcedSaves, 0);
    EXPECT_EQ(w.listener.events.back(), "fired " + std::to_string(ordinaryId));
    EXPECT_FALSE(w.IsPerson(ordinaryId));

    w.lawyers->CreateLawyersFromGacha(eRarity::RARE, {{"SPIN", "EX_9"}, {"SPIN", "EX_8"}});
    LawyerController& kept = *w.lawyers->FindFirst([](const LawyerController&) { return true; });
    LawyerController& won = *w.lawyers->Find([](const LawyerController&) { return true; }).back();
    const std::int32_t wonId = won.Id();
    w.lawyers->FireLawyer(kept);
    w.lawyers->FireLawyer(won);
    EXPECT_EQ(w.exchange.calls, (Strings{"EX_9 RARE", "EX_8 RARE"}));
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 2u) << "both wait for the server";

    w.exchange.pending.erase(w.exchange.pending.begin()); // the first exchange fails: no answer reaches it
    w.exchange.Confirm();
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 1u);
    EXPECT_EQ(w.lawyers->FindFirst([](const LawyerController&) { return true; }), &kept);
    EXPECT_FALSE(w.IsPerson(wonId));
    EXPECT_EQ(w.save.forcedSaves, 1);

    // A lawyer fired from its office leaves it; an answer after the registry is gone changes nothing.
    FakeOffice& office = w.Office("OFFICE_1");
    w.lawyers->AssignLawyerToOffice(kept, office);
    w.lawyers->FireLawyer(kept);
    w.NewSystem();
    w.exchange.Confirm();
    EXPECT_EQ(office.Lawyer(), &kept) << "the old registry does not act";
    EXPECT_EQ(w.save.forcedSaves, 1);
    LawyerController& placed = w.Hire();
    w.lawyers->AssignLawyerToOffice(placed, office);
    w.lawyers->FireLawyer(placed);
    EXPECT_EQ(office.Lawyer(), nullptr);
}

TEST(LawyersSystemTest, OfficesTakeOneLawyerAndAFreedLawyerLeavesTheWorldStillHired) {
    LawyersWorld w;
    EXPECT_FALSE(w.lawyers->IsAnyLawyerAvailable()) << "nobody hired";
    FakeOffice& office = w.Office("OFFICE_1");
    LawyerController& first = w.Hire();
    LawyerController& second = w.Hire();
    w.lawyers->AssignLawyerToOffice(first, office);
    EXPECT_TRUE(w.lawyers->IsAnyLawyerAvailable());
    EXPECT_NE(first.BaseView(), nullptr);
    EXPECT_EQ(first.Office(), &office);
    EXPECT_EQ(first.Lawyer()->associatedZoneId, "OFFICE_1");

    w.lawyers->AssignLawyerToOffice(second, office);
    EXPECT_EQ(office.Lawyer(), &second);
    EXPECT_EQ(first.BaseView(), nullptr) << "despawned";
    EXPECT_EQ(first.Office(), nullptr);
    EXPECT_EQ(first.Lawyer()->associatedZoneId, "");
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 2u);

    FakeOffice& other = w.Office("OFFICE_2");
    w.lawyers->AssignLawyerToOffice(first, other);
    EXPECT_FALSE(w.lawyers->IsAnyLawyerAvailable()) << "everyone sits in an office";
    w.lawyers->FreeLawyerFromCurrentOffice(second);
    EXPECT_EQ(office.Lawyer(), nullptr);
    EXPECT_TRUE(w.lawyers->IsAnyLawyerAvailable());
    w.lawyers->FreeLawyerFromOffice(office); // no lawyer there any more: nothing happens
    EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "OFFICE_1 FreeLawyer"), 2);
}

TEST(LawyersSystemTest, ASavedLawyerComesBackToItsOfficeWithItsJobAndAStaleExchangeIdIsDropped) {
    LawyersWorld w;
    FakeOffice& office = w.Office("OFFICE_1");
    LawyerController& worker = w.Hire("SPIN");
    w.lawyers->AssignLawyerToOffice(worker, office);
    worker.Lawyer()->baseSalary = 12.5;
    worker.SetSeason("SEASON_1");
    auto job = office.TimedJobs().CreateJob(worker.ZoneTimedJob(), 30.0f, office.TimedJobs().CreateJobEffects());
    job->Start();
    job->Tick(5.0f);
    w.lawyers->CreateLawyersFromGacha(eRarity::EPIC, {{"SPIN", "EX_HELD"}, {"SPIN", "EX_STALE"}});
    w.draft.LoadPersistentData({{}, 42.0f, 2, 1767225600});

    // Through the save's text and back, as the next run reads it.
    const auto written = w.json.json.SerializeObject(w.lawyers->GeneratePersistentData());
    ASSERT_TRUE(written);
    auto read = w.json.json.DeserializeObject<LawyersSystemPersistentModel>(*written);
    ASSERT_TRUE(read);
    LawyersSystemPersistentModel saved = std::move(read).Value();
    ASSERT_EQ(saved.hiredLawyers.size(), 3u);
    ASSERT_TRUE(saved.hiredLawyers[0].job.has_value());
    EXPECT_FLOAT_EQ(saved.hiredLawyers[0].job->timeElapsed, 5.0f);
    EXPECT_FALSE(saved.hiredLawyers[1].job.has_value());
    const auto text = w.json.json.SerializeObject(saved.hiredLawyers[0]);
    ASSERT_TRUE(text);
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(*text);
    Strings keys;
    for (const auto& item : record.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (Strings{"staticId", "associatedZoneId", "visualId", "nameId", "baseSalary", "job", "attributes",
                             "exchangeId", "season"}));
    EXPECT_EQ(record["attributes"],
              nlohmann::ordered_json::parse(R"([{"id":"SMART","value":0.5},{"id":"SHARP","value":0.5}])"));

    // The second run: the office is new and empty, a row has left the game data, a lawyer's office is gone.
    saved.hiredLawyers[1].attributes.push_back({});
    saved.hiredLawyers[1].attributes.back().id = "GONE";
    saved.hiredLawyers[2].associatedZoneId = "OFFICE_GONE";
    office.FreeLawyer();
    job->SetListener(nullptr);
    w.journal.clear();
    LawyersSystem& loaded = w.NewSystem();
    loaded.LoadPersistentData(&saved);
    ASSERT_EQ(loaded.HiredLawyers().size(), 3u);
    const auto all = loaded.Find([](const LawyerController&) { return true; });
    LawyerController& back = *all[0];
    EXPECT_EQ(office.Lawyer(), &back);
    Strings officeSaw;
    for (const std::string& line : w.journal)
        if (line.starts_with("OFFICE_1")) officeSaw.push_back(line);
    EXPECT_EQ(officeSaw, (Strings{"OFFICE_1 AssociateLawyer fromLoad", "OFFICE_1 duration"}))
        << "attributes not applied again; the job's duration without the instant chance";
    ASSERT_NE(back.ZoneTimedJob()->CurrentJob(), nullptr);
    EXPECT_FLOAT_EQ(back.ZoneTimedJob()->CurrentJob()->Model().timeElapsed, 5.0f);
    EXPECT_EQ(back.Lawyer()->baseSalary, 12.5);
    EXPECT_EQ(back.Season(), "SEASON_1");
    EXPECT_EQ(back.Lawyer()->rarity, 2);
    EXPECT_EQ(back.Lawyer()->Attributes().size(), 2u);

    EXPECT_EQ(all[1]->Lawyer()->exchangeId, "EX_HELD");
    EXPECT_EQ(all[1]->Lawyer()->Attributes().size(), 2u) << "the row that is gone is skipped";
    EXPECT_EQ(all[2]->Lawyer()->exchangeId, "") << "the server no longer lists it";
    EXPECT_EQ(all[2]->Office(), nullptr);
    EXPECT_EQ(all[2]->Lawyer()->associatedZoneId, "");
    EXPECT_TRUE(loaded.IsAnyLawyerAvailable());
    loaded.FireLawyer(*all[2]);
    EXPECT_TRUE(w.exchange.calls.empty()) << "an ordinary lawyer now";
    EXPECT_EQ(loaded.GeneratePersistentData().lawyerDraft.timeLeft, 42.0f) << "the draft's record as loaded";
}

// Menus whose loading popup hides when the test says so.
struct Menus : ILawyersMenus {
    void RefreshDraftMenu() override { shown.push_back("draft refreshed"); }
    void TryHideLawyerInfoPopup() override { shown.push_back("info hidden"); }
    void RefreshAllCurrencies() override { shown.push_back("currencies"); }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        shown.push_back("loading hiding");
        hidden = std::move(onHidden);
    }
    Strings shown;
    std::function<void()> hidden;
};

TEST(LawyersSystemEventsListenerTest, HiresAreCountedAndASpinsFireIsReportedOnceTheLoadingPopupHasGone) {
    LawyersWorld w;
    Tamsel::Statistics::HeldStatisticsRecord store;
    Tamsel::Statistics::StatisticsSystem counters{store, store};
    Tamsel::Brovan::Game::Statistics::BrovanStatisticsService statistics{counters};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Menus menus;
    LawyersSystemEventsListener listener{{&statistics, nullptr, &analytics, menus}};
    LawyerController& ordinary = *w.lawyers->CreateLawyerForDraft("SPIN");
    LawyerController& won = *w.lawyers->CreateLawyerForDraft("DRAFT");
    won.Lawyer()->exchangeId = "EX_1";

    listener.OnLawyerDraftOffer(ordinary);
    listener.OnLawyerHired(ordinary);
    listener.OnGachaLawyerHired(won, eRarity::EPIC);
    listener.OnLawyerDraftRejected(ordinary);
    EXPECT_EQ(counters.GetInt("LAWYER_HIRED"), 2);
    Strings sent;
    for (const auto* e : analytics.EventsOf<Tamsel::Analytics::DesignEvent>())
        sent.push_back(e->Name + " " + e->Categories[1] + " " + e->Categories[2]);
    EXPECT_EQ(sent, (Strings{"OFFER Draft RARE", "ACCEPTED Draft RARE", "BUY Gacha EPIC", "REJECTED Draft RARE"}));

    analytics.Clear();
    listener.OnLawyerFired(ordinary);
    EXPECT_EQ(menus.shown, (Strings{"draft refreshed", "info hidden"}));
    menus.shown.clear();
    listener.OnLawyerFired(won);
    EXPECT_EQ(menus.shown, (Strings{"draft refreshed", "currencies", "loading hiding"}));
    EXPECT_TRUE(analytics.Events().empty()) << "not before the popup has hidden";
    menus.hidden();
    EXPECT_EQ(menus.shown.back(), "info hidden");
    ASSERT_EQ(analytics.EventsOf<HireGachaLawyerEvent>().size(), 1u);
    EXPECT_EQ(analytics.EventsOf<HireGachaLawyerEvent>()[0]->State, eHireGachaLawyerState::DECLINE);
    EXPECT_EQ(analytics.EventsOf<HireGachaLawyerEvent>()[0]->Categories[2], "COMMON") << "the lawyer's own rarity";
}

TEST(LawyerCanBeChangedServiceTest, ALawyerMayBeChangedWhileNoAttributesAreAskedFor) {
    Tamsel::Brovan::Game::Settings::BalanceSettings settings;
    LawyerCanBeChangedService service{settings};
    for (const auto& [minimum, allowed] : std::vector<std::pair<int, bool>>{{0, true}, {-1, true}, {1, false}}) {
        settings.minimumAttributesForLawyerChange = minimum;
        EXPECT_EQ(service.CanLawyerBeChanged(), allowed) << minimum;
    }
}

} // namespace
