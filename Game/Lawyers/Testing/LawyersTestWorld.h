/*
 * Builds a small running world for tests of the lawyers registry: a real LawyersSystem over the
 * real people layer, joined to fakes that write down what they are told. LawyersWorld owns the
 * fakes, binds the zone parts into the container and hands the rest to the registry through its
 * Collaborators. Lawyers are made by the people layer, which calls back into CreateModel and
 * CreateController here, while offices enter only through Office(). Tests steer a run by changing
 * the public fields and then read the journal, the listener's events and the exchange's calls.
 * Disposing comes before the members go, since registry, people and zones refer to each other.
 */
#pragma once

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
#include "packages/zones/Runtime/Secondary/IUnplacedZones.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Lawyers::Testing {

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
    // The journal is held by reference and has to outlive the office; in LawyersWorld it belongs
    // to the base class, which is destroyed after the zones.
    FakeOffice(const std::string& id, Strings& journal)
        : ZoneController(std::make_unique<Tamsel::Zones::ZoneModel>(id, Row(id))), journal(journal) {}

    Tamsel::Zones::ZoneController& Zone() override { return *this; }
    Tamsel::Brovan::Zones::IOfficeLawyer* Lawyer() const override { return lawyer; }
    // A null lawyer changes nothing and leaves no line, so an office is emptied through FreeLawyer
    // alone. A new lawyer simply replaces the one held, without a FreeLawyer line: when a test
    // sees that line, somebody called FreeLawyer. The suffix tells a lawyer restored from a save
    // from one placed in play.
    void AssociateLawyer(Tamsel::Brovan::Zones::IOfficeLawyer* value, bool fromLoad) override {
        if (!value) return;
        lawyer = value;
        journal.push_back(Model().id + (fromLoad ? " AssociateLawyer fromLoad" : " AssociateLawyer"));
    }
    // Writes its line even when the office is already empty, so the journal counts calls and not
    // changes.
    void FreeLawyer() override {
        lawyer = nullptr;
        journal.push_back(Model().id + " FreeLawyer");
    }
    const std::string& ProcedureType() const override { return procedureType; }
    // The duration is 30 whatever is asked; the flag shows only in the journal, where a test can
    // tell which kind of duration was wanted.
    float GetProcedureDuration(bool includeInstantJobChance) override {
        journal.push_back(Model().id + (includeInstantJobChance ? " duration with instant" : " duration"));
        return 30.0f;
    }

    std::string procedureType = "TRAFFIC";

private:
    // Static because it runs while the ZoneController base is being built, before this class's own
    // members exist.
    static std::shared_ptr<Tamsel::Zones::ZoneStaticModel> Row(const std::string& id) {
        auto row = std::make_shared<Tamsel::Zones::ZoneStaticModel>();
        row->id = id;
        row->maxLevel = 1;
        return row;
    }
    Strings& journal;
    Tamsel::Brovan::Zones::IOfficeLawyer* lawyer = nullptr;
};

// Looks zones up by id in a map that also owns them. Create and the filtered searches find
// nothing, so code under test reaches an office only by its id or by a reference it was given.
struct Zones : Tamsel::Zones::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    Tamsel::Zones::ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    // Erasing destroys the controller, and with it every reference that Office() returned for this
    // id.
    void Remove(const std::string& id) override { zones.erase(id); }
    Tamsel::Zones::ZoneController* Find(const std::string& id) const override {
        const auto found = zones.find(id);
        return found == zones.end() ? nullptr : found->second.get();
    }
    std::vector<Tamsel::Zones::ZoneController*> Find(const Filter&) const override { return {}; }
    Tamsel::Zones::ZoneController* FindFirst(const Filter&) const override { return nullptr; }
    std::map<std::string, std::unique_ptr<Tamsel::Zones::ZoneController>> zones;
};

// Two ranks with bases 10 and 20, far enough apart for a salary to show which one was used. A test
// sets next to null to stand at the last rank, and both to null to have no rank.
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
    // An id added twice keeps the later row.
    void Add(const std::string& id, eRarity rarity) {
        auto row = std::make_shared<AttributeStaticModel>();
        row->id = id;
        row->rarity = rarity;
        rows.insert_or_assign(id, row);
    }
    // Null for an unknown id, which is how a test plays an attribute whose row has left the game
    // data.
    std::shared_ptr<AttributeStaticModel> GetAttributeStaticModel(const std::string& id) const override {
        const auto found = rows.find(id);
        return found == rows.end() ? nullptr : found->second;
    }
    const Rows& GetAllAttributes() const override { return rows; }
    void Initialize() override { ++initialized; }
    void Dispose() override { ++disposed; }
    // The draw is noted first, with " premium" added when asked for, so even an empty draw leaves
    // a trace. An unknown prefix gets an empty entry from operator[] and draws nothing. Each id
    // listed in byPrefix should have its row in place, as the row is looked up here at draw time.
    std::vector<AttributeModel> GenerateAttributesFromDraftPrefix(const std::string& prefix, bool premium) override {
        draws.push_back(prefix + (premium ? " premium" : ""));
        std::vector<AttributeModel> drawn;
        for (const std::string& id : byPrefix[prefix]) drawn.emplace_back(GetAttributeStaticModel(id), 0.5f);
        return drawn;
    }
    // Only draws by prefix are played; this form gives no attributes and leaves nothing in draws.
    std::vector<AttributeModel> GenerateAttributesFromDraft(const Tamsel::Brovan::LawyerDraft::DraftStaticModel&,
                                                            bool) override {
        return {};
    }
    Rows rows;
    // DRAFT gives one COMMON attribute and SPIN a COMMON and a RARE one, in this order; the
    // expected rarities and salaries in the tests rest on these lists.
    std::map<std::string, Strings> byPrefix{{"DRAFT", {"SMART"}}, {"SPIN", {"SMART", "SHARP"}}};
    Strings draws;
    int initialized = 0;
    int disposed = 0;
};

// Holds each exchange until the test answers it.
struct ExchangeCalls : ILawyerExchangeCall {
    // Notes the request as "EX_9 RARE" and keeps the callback. Nothing is answered by itself, so a
    // test can look at the state between the request and the answer, or drop the callback to play
    // a failure.
    void Exchange(const std::string& exchangeId, eRarity rarity, std::function<void()> onOk) override {
        calls.push_back(exchangeId + " " + Tamsel::Brovan::LawyerAttributes::ToString(rarity));
        pending.push_back(std::move(onOk));
    }
    // Answers the oldest exchange, and needs at least one pending. The callback is moved out and
    // its entry erased before it runs, so one that starts another exchange can add to pending
    // without upsetting this call.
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
    // One line for each event, what happened and then the lawyer's id: "fired 3", or "spin hired
    // EPIC 4" for a spin.
    void Note(const std::string& what, const LawyerController& lawyer) {
        events.push_back(what + " " + std::to_string(lawyer.Id()));
    }
    Strings events;
};

// The people layer with the row "LAWYER" making lawyers, an office zone's jobs, and the registry over fakes.
class LawyersWorld : public Tamsel::Brovan::People::Testing::PeopleLayerTestWorld {
public:
    // The bindings come before NewSystem, so that the container is complete when the first lawyer
    // or office is made from it. The capacity of 2 lets a test reach the limit with two hires, a
    // variability of 1 keeps a spin's salary at the ideal one, and EX_HELD is the one exchange id
    // the user has.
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
        // This body runs before any member is destroyed, so the zones and the jobs are still there
        // while the registry, and after it the people layer, let go of them.
        lawyers->Dispose();
        system().ReleaseWorld();
    }

    // Only the lawyer's template gets a LawyerModel; the others go to the base world. The row is
    // dereferenced at once, so it has to exist as a BrovanPeopleStaticModel, which AddRow in the
    // constructor sees to.
    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override {
        if (templateId != LawyersSystem::LAWYER_STATIC_ID) return PeopleLayerTestWorld::CreateModel(id, templateId);
        const auto* row =
            dynamic_cast<const Tamsel::Brovan::People::BrovanPeopleStaticModel*>(FindPeopleStaticModel(templateId));
        return std::make_unique<LawyerModel>(id, *row);
    }
    // Chooses by the type of the model and not by its id, so it follows whatever CreateModel
    // decided. The controller comes from the container, which supplies its collaborators, and
    // takes over the model afterwards.
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        if (!dynamic_cast<LawyerModel*>(model.get())) return PeopleLayerTestWorld::CreateController(std::move(model));
        auto controller = container.Instantiate<LawyerController>();
        controller->SetModel(std::move(model));
        return controller;
    }

    // A registry in place of the one before (which keeps its people), initialised.
    LawyersSystem& NewSystem() {
        // The old registry is disposed first and destroyed when the new one takes its place, so
        // references to it end here. Both work over the same people, zones, save and fakes, which
        // lets a test play a second run. The unplaced pointer is read at this moment: set it
        // before calling.
        if (lawyers) lawyers->Dispose();
        lawyers = std::make_unique<LawyersSystem>(LawyersSystem::Collaborators{system(), &zones, attributes, exchange,
                                                                               draft, settings, &ranks, listener, &save,
                                                                               seasonal, &user, random, unplaced});
        lawyers->Initialize();
        return *lawyers;
    }
    // Makes an office ready for use, injected before it is initialised, and gives it to the zones.
    // A second office with the same id destroys the first, and references to that one with it.
    FakeOffice& Office(const std::string& id) {
        auto office = std::make_unique<FakeOffice>(id, journal);
        office->Inject(container);
        office->Initialize();
        FakeOffice& made = *office;
        zones.zones[id] = std::move(office);
        return made;
    }
    // Draws a lawyer and hires it, expecting success, so it fits only while there is room under
    // the capacity. A test of a refused hire calls CreateLawyerForDraft and AddLawyer itself.
    LawyerController& Hire(const std::string& prefix = "DRAFT") {
        LawyerController* lawyer = lawyers->CreateLawyerForDraft(prefix);
        EXPECT_TRUE(lawyer && lawyers->AddLawyer(*lawyer));
        return *lawyer;
    }
    Tamsel::TimedJobs::ITimedJobsSystem& jobs() { return container.Resolve<Tamsel::TimedJobs::ITimedJobsSystem>(); }
    // Asks the people layer and not the registry, so a test can see that a fired lawyer has left
    // both.
    bool IsPerson(std::int32_t id) {
        auto& people = container.Resolve<Tamsel::People::IPeopleSystem>();
        return !people.Find([id](const Tamsel::People::PeopleController& p) { return p.Id() == id; }).empty();
    }

    // The zones the save names that the game could not place; none without it.
    const Tamsel::Zones::IUnplacedZones* unplaced = nullptr;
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
    // Takes the address of season, which therefore has to be declared before it; user below needs
    // json in the same way.
    LawyerShouldBeSeasonal seasonal{&season};
    Tamsel::Json::Testing::JsonTestSystem json;
    Tamsel::Brovan::User::BrovanUserModel user{json.json};
    // A fixed seed, so random salaries repeat from run to run.
    Platform::Engine::Random random{7};
    // Declared last and so destroyed first, while the fakes it refers to still exist.
    std::unique_ptr<LawyersSystem> lawyers;
};

} // namespace Tamsel::Brovan::Game::Lawyers::Testing
