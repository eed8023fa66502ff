// An office room over the people layer: a hired lawyer and clients as persons with their own machines, its line
// over fixed points, its slots on a recorded view, and the bonuses, money, season and procedures it asks.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Bonuses/Tests/BonusesTestWorld.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Procedures/ProcedureFeatureService.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/OfficeRoom/BrovanOfficeRoomProcedureGeneratorService.h"
#include "Game/Zones/OfficeRoom/IOfficeRoomEventsListener.h"
#include "Game/Zones/OfficeRoom/OfficeRoomAwayOffices.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomModel.h"
#include "Game/Zones/OfficeRoom/OfficeRoomPersistentModel.h"
#include "Game/Zones/OfficeRoom/OfficesAvailableForClientService.h"
#include "Game/Zones/OfficeRoom/ParalegalRoomController.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Currency/Runtime/Testing/FakeCurrencies.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeApplicatorService.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/People/Runtime/Secondary/IPeopleQueueTimeOutService.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Procedures/Runtime/Primary/IProcedureGeneratorService.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureModel.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Modules/Skills/Runtime/Testing/FakeSkillService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/DocumentBubbleView.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleView.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleViewPool.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "Modules/Zones/Runtime/Secondary/IEmployeeNeededView.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/queue/Runtime/Secondary/IQueueElement.h"
#include "packages/queue/Runtime/Secondary/IQueueView.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubControllerFactory.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Zones;
using Tamsel::Brovan::Zones::eSlotType;
using Strings = std::vector<std::string>;
namespace People = Tamsel::Brovan::People;

// A slot that has nothing but a type. Its position is the origin and it depends on no other slot,
// so the office can choose slots by type alone.
struct SlotViewFake : Tamsel::Zones::ISlotView {
    explicit SlotViewFake(eSlotType type) : type(type) {}
    std::int32_t Type() const override { return static_cast<std::int32_t>(type); }
    glm::vec3 Position() const override { return {}; }
    glm::quat Rotation() const override { return {}; }
    Tamsel::Zones::ISlotView* SlotDependency() const override { return nullptr; }
    eSlotType type;
};

// Four standing points.
struct Line : Tamsel::Queue::IQueueView {
    void Initialize() override {}
    void Dispose() override {}
    // Slot k stands at (k, k, k), since a vector made from one number fills its three parts with
    // it. The class keeps no state, which lets the offices of one world share a single line view.
    std::int32_t Capacity() const override { return 4; }
    glm::vec3 GetQueueWorldPosition(std::int32_t slot) const override { return glm::vec3(static_cast<float>(slot)); }
    glm::quat GetQueueWorldRotation(std::int32_t) const override { return {}; }
    glm::vec3 GetEntryWorldPoint() const override { return {}; }
    glm::quat GetEntryWorldRotation() const override { return {}; }
};

// The same 30 s for whoever asks, the limit that the time-out test counts its ticks against.
struct TimeOut : People::IPeopleQueueTimeOutService {
    float GetCustomTimeOut(const People::BrovanPeopleController&) const override { return 30.0f; }
};

// Draws the requisites the test sets; what it was asked is written down.
struct Procedures : Tamsel::Brovan::Procedures::IProcedureGeneratorService {
    // A drawn procedure is noted as id, zone and type, and one restored from a record as a line
    // beginning with "saved", so a test can tell which way the office took. Both get no static
    // model, so the requisites are what matters here.
    std::unique_ptr<Tamsel::Brovan::Procedures::ProcedureModel> Generate(const std::string& id, const std::string& zone,
                                                                         const std::string& type) override {
        asked.push_back(id + " " + zone + " " + type);
        return std::make_unique<Tamsel::Brovan::Procedures::ProcedureModel>(nullptr, requisites);
    }
    std::unique_ptr<Tamsel::Brovan::Procedures::ProcedureModel> GenerateFromPersistent(
        const Tamsel::Brovan::Procedures::ProcedurePersistentModel& record) override {
        asked.push_back("saved " + record.staticModelId);
        return std::make_unique<Tamsel::Brovan::Procedures::ProcedureModel>(nullptr, record.requisites);
    }
    // Read when a procedure is drawn, so a test that wants other documents must set them before it
    // associates a new client.
    std::map<std::string, std::int32_t> requisites{{"PARALEGAL", 2}};
    Strings asked;
};

// The finished line notes whether the client was still there when the office told its listeners.
// The tests expect "with client", which fixes the order: the event goes out before the client is
// let go.
struct OfficeEvents : IOfficeRoomEventsListener {
    void OnOfficeProcedureStarted(const OfficeRoomController& office) override {
        lines.push_back("started " + office.Model().id);
    }
    void OnOfficeProcedureFinished(const OfficeRoomController& office) override {
        lines.push_back(std::string("finished ") + (office.HasClient() ? "with client" : "without client"));
    }
    Strings lines;
};

// View and pool in one object: Spawn hands out the marker itself, so a test can read shown
// directly without asking which view the office got. The offices of one world therefore share this
// one flag.
struct Marker : Tamsel::Brovan::Zones::IEmployeeNeededView, Tamsel::Brovan::Zones::IEmployeeNeededViewPool {
    void BindView(const Platform::Engine::Transform*, float) override {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    IEmployeeNeededView* Spawn() override {
        ++spawned;
        return this;
    }
    void Despawn(IEmployeeNeededView&) override { --spawned; }
    bool shown = false;
    int spawned = 0;
};

// Both calls write to one list, so a test can check the order in which attributes were applied and
// taken back as well as their number.
struct Applicator : Tamsel::Brovan::LawyerAttributes::IAttributeApplicatorService {
    void ApplyAttribute(const Tamsel::Brovan::LawyerAttributes::AttributeModel& a, const std::string& zone) override {
        lines.push_back("apply " + a.StaticModel()->id + " " + zone);
    }
    void DeapplyAttribute(const Tamsel::Brovan::LawyerAttributes::AttributeModel& a, const std::string& zone) override {
        lines.push_back("deapply " + a.StaticModel()->id + " " + zone);
    }
    Strings lines;
};

// The money, each addition written down as "<amount> <item type>/<item id>".
struct Money : Tamsel::Brovan::Currency::Testing::Money {
    Money() : Tamsel::Brovan::Currency::Testing::Money(0.0) {}
    // The amount is cut to a whole number for the note, while the full value still goes on to the
    // base class. A deposit of 0.25 * 400 is noted as "100 Deposit/TRAFFIC".
    void AddAmount(double value, const std::string& type, const std::string& id, const std::string& tag) override {
        adds.push_back(std::to_string(static_cast<int>(value)) + " " + type + "/" + id);
        Tamsel::Brovan::Currency::Testing::Money::AddAmount(value, type, id, tag);
    }
    Strings adds;
};

// Finding zones by a filter is what works here: Create, the search by id and FindFirst give null.
// The list holds plain pointers that Office adds and does not own them, so it must be emptied when
// offices are destroyed before their world.
struct Registry : Tamsel::Zones::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    Tamsel::Zones::ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    Tamsel::Zones::ZoneController* Find(const std::string&) const override { return nullptr; }
    std::vector<Tamsel::Zones::ZoneController*> Find(const Filter& filter) const override {
        std::vector<Tamsel::Zones::ZoneController*> found;
        for (Tamsel::Zones::ZoneController* zone : zones)
            if (filter(*zone)) found.push_back(zone);
        return found;
    }
    Tamsel::Zones::ZoneController* FindFirst(const Filter&) const override { return nullptr; }
    std::vector<Tamsel::Zones::ZoneController*> zones;
};

// The world is at once the container, the maker of people's models and controllers, and the pool
// their views come from. SpawnPerson of the base therefore ends in the overrides below, which give
// a lawyer or a client a machine that writes to its own journal.
class OfficeWorld : public People::Testing::PeopleLayerTestWorld,
                    public Tamsel::Brovan::Game::Bonuses::Testing::BonusesTestWorld {
public:
    OfficeWorld() {
        AddRow("LAWYER", "LAWYER");
        container.Bind<Tamsel::Zones::IZoneSettings>().FromInstance(zoneSettings);
        Tamsel::Zones::ZonesGameDefaultInstaller::InstallDefaultPorts(container);
        container.Bind<Tamsel::Zones::ZoneBuildSubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::ZoneHierarchySubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::ZoneSlotsSubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::ZoneTimedJobsSubControllerFactory>().AsSingle();
        container.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(static_cast<Tamsel::Zones::IZonesSystem&>(registry));
        using namespace Tamsel::Brovan::Zones;
        // One rules object answers for two interfaces, and each cast picks the side that is bound.
        container.Bind<IZoneDependenciesService>().FromInstance(static_cast<IZoneDependenciesService&>(rules));
        container.Bind<IZoneCanLevelUpService>().FromInstance(static_cast<IZoneCanLevelUpService&>(rules));
        container.Bind<IZoneBonusProvider>().FromInstance(zoneBonuses);
        container.Bind<IZoneCurrencyProvider>().FromInstance(wallet);
        container.Bind<IEmployeeNeededViewPool>().FromInstance(static_cast<IEmployeeNeededViewPool&>(marker));
        container.Bind<Tamsel::Brovan::Game::Bonuses::BrovanBonusesService>().FromInstance(service);
        container.Bind<Tamsel::Brovan::Currency::ICurrencyService>().FromInstance(currencies);
        container.Bind<Tamsel::Brovan::Season::ISeasonProceduresFeature>().FromInstance(season);
        container.Bind<Tamsel::Brovan::Game::Procedures::ProcedureFeatureService>().FromInstance(feature);
        container.Bind<Tamsel::Brovan::Procedures::IProcedureGeneratorService>().FromInstance(procedures);
        // The office's own procedure service is the real one. It works over the generator bound
        // just above, so the choice of the procedure is tested while the drawing is recorded.
        container.Bind<IOfficeRoomProcedureGeneratorService>()
            .To<BrovanOfficeRoomProcedureGeneratorService>()
            .AsSingle();
        container.Bind<IOfficeRoomEventsListener>().FromInstance(events);
        container.Bind<Tamsel::Brovan::LawyerAttributes::IAttributeApplicatorService>().FromInstance(applicator);
    }
    // Offices are disposed first, then the people's world is released. Both happen in the
    // destructor's body, while the marker, the line and the other members that the offices use are
    // still alive. A test that has already emptied the list leaves nothing to dispose here.
    ~OfficeWorld() override {
        for (auto& office : offices) office->Dispose();
        system().ReleaseWorld();
    }

    // A template other than LAWYER makes a client. The row must exist, because the pointer is
    // followed without a check: an unknown template would crash here.
    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override {
        const auto* row = dynamic_cast<const People::BrovanPeopleStaticModel*>(FindPeopleStaticModel(templateId));
        if (templateId == "LAWYER") return std::make_unique<Tamsel::Brovan::Game::Lawyers::LawyerModel>(id, *row);
        return std::make_unique<Tamsel::Brovan::Clients::ClientModel>(id, *row);
    }
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        std::unique_ptr<Tamsel::People::PeopleController> made;
        // The controller's class follows from the model's, so the two cannot disagree. The check
        // has to come before the model is moved away below.
        if (dynamic_cast<Tamsel::Brovan::Game::Lawyers::LawyerModel*>(model.get()))
            made = container.Instantiate<Tamsel::Brovan::Game::Lawyers::LawyerController>();
        else
            made = container.Instantiate<Tamsel::Brovan::Clients::ClientController>();
        made->SetModel(std::move(model));
        return made;
    }
    // Each person's machines write to a journal of its own.
    Tamsel::People::IPeopleView* Spawn(std::string_view) override {
        // The view keeps a reference to its journal, and the map keeps its address. A deque leaves
        // its elements in place as it grows at the end, while a vector would move them and break
        // both.
        journals.emplace_back();
        views.push_back(std::make_unique<People::Testing::FakeView>(world, journals.back()));
        journalOf[views.back().get()] = &journals.back();
        return views.back().get();
    }
    // What the person's machine was told, in order.
    Strings& Heard(const People::BrovanPeopleController& person) { return *journalOf.at(person.BaseView()); }

    // A built office of the row "TRAFFIC_OFFICE" at the level, with a lawyer's, a client's and `chairs` waiting
    // slots on a recorded view (or on the view given), and its line over four points, open.
    OfficeRoomController& Office(const std::string& id, std::int32_t level = 1, int chairs = 2,
                                 Tamsel::Zones::IZoneView* sceneView = nullptr) {
        // Each office gets a row of its own, with one entry per level in its lists. Level 1 reads
        // the first entries, so it costs 1000, pays 400, takes 10 s and draws TRAFFIC_FINE. Level
        // 2 reads the second ones and pays 500 for 8 s.
        auto row = std::make_shared<Tamsel::Brovan::Zones::BrovanZoneStaticModel>();
        row->id = "TRAFFIC_OFFICE";
        row->controllerType = "OfficeRoom";
        row->procedureType = "TRAFFIC";
        row->maxLevel = 3;
        row->moneyCost = {1000.0, 2000.0, 3000.0};
        row->procedureRewardAmount = {400.0f, 500.0f, 600.0f};
        row->jobDuration = {10.0f, 8.0f, 6.0f};
        row->procedures = {"TRAFFIC_FINE", "TRAFFIC_ACCIDENT", "TRAFFIC_ACCIDENT"};
        offices.push_back(container.Instantiate<OfficeRoomController>(std::make_unique<OfficeRoomModel>(id, row)));
        OfficeRoomController& office = *offices.back();
        office.Initialize();
        // Level 0 gives an unbuilt office. The level is set before the views are bound, so the
        // office is already built when it first meets them.
        office.Model().level = level;
        // The recorded view and its slots are made even when a scene view is passed in, but then
        // they are not bound, and the chairs argument has no effect.
        auto& view = zoneViews.emplace_back(trace, id, row->id);
        for (eSlotType type : {eSlotType::Lawyer, eSlotType::Client}) view.slots.push_back(&Slot(type));
        for (int i = 0; i < chairs; ++i) view.slots.push_back(&Slot(eSlotType::OfficeWaiting));
        office.BindView(sceneView ? *sceneView : view);
        office.GetZoneQueueSubController().BindView(&line, true, true);
        registry.zones.push_back(&office);
        return office;
    }
    // One frame as the game steps it: the timed jobs, then the office.
    void Frame(OfficeRoomController& office, float deltaTime) {
        // The order counts: the jobs advance first, so the office sees in the same frame how far
        // its job has come.
        container.Resolve<Tamsel::TimedJobs::ITimedJobsSystem>().Tick(deltaTime);
        office.Tick(deltaTime);
    }
    // The zone views keep the slot's address, so the slots live in a deque, where adding another
    // at the end does not move them.
    Tamsel::Zones::ISlotView& Slot(eSlotType type) { return slotViews.emplace_back(type); }
    // The cast is to a reference, so a person of another class throws at once instead of giving a
    // null pointer to follow.
    Tamsel::Brovan::Game::Lawyers::LawyerController& Lawyer() {
        return dynamic_cast<Tamsel::Brovan::Game::Lawyers::LawyerController&>(SpawnPerson("LAWYER"));
    }
    // The type is set after the spawn. By default it equals the offices' own procedure type; a
    // test passes another one for a seasonal client or one that no office serves.
    Tamsel::Brovan::Clients::ClientController& Client(const std::string& type = "TRAFFIC") {
        auto& client = dynamic_cast<Tamsel::Brovan::Clients::ClientController&>(SpawnPerson("CLIENT"));
        client.clientModel()->procedureType = type;
        return client;
    }
    // The client's place in a line, timing out after 30 s.
    People::PeopleQueueSubController& Place(People::BrovanPeopleController& person) {
        // The line refers to the place, so the world has to keep it. The deque holds it until the
        // world goes, and its address stays the same when more are added.
        return places.emplace_back(person, &timeOut);
    }
    // The lawyer starts its procedure job in the office, as its action does.
    void StartJob(OfficeRoomController& office, People::BrovanPeopleController& lawyer) {
        // A failed assertion here leaves just this helper and not the test that called it, so the
        // test would go on without a job. The job belongs to the lawyer's own sub-controller,
        // which links the office's work to that person.
        auto job = office.TimedJobs().CreateJob(lawyer.ZoneTimedJob(), office.GetJobDuration(), {});
        ASSERT_NE(job, nullptr);
        job->Start();
    }

    // Members are built in this order and destroyed in the reverse one. Money comes before
    // currencies, and skills, season and random come before feature, because the later ones are
    // built from them. The offices stand last and so go first, before the line, views and slots
    // they refer to.
    Tamsel::Zones::Testing::Settings zoneSettings;
    Tamsel::Zones::Testing::Trace trace;
    Registry registry;
    Tamsel::Brovan::Zones::Testing::Rules rules;
    Tamsel::Brovan::Zones::Testing::Bonuses zoneBonuses;
    Tamsel::Brovan::Zones::Testing::Money wallet;
    Marker marker;
    Money money;
    Tamsel::Brovan::Currency::Testing::Currencies currencies{money};
    Tamsel::Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    Tamsel::Brovan::Skills::Testing::FakeSkillService skills;
    Platform::Engine::Random random{5};
    Tamsel::Brovan::Game::Procedures::ProcedureFeatureService feature{{service, skills, season, random}};
    Procedures procedures;
    OfficeEvents events;
    Applicator applicator;
    Line line;
    TimeOut timeOut;
    std::deque<Strings> journals;
    std::map<const Tamsel::People::IPeopleView*, Strings*> journalOf;
    std::deque<SlotViewFake> slotViews;
    std::deque<Tamsel::Zones::Testing::RecordingZoneView> zoneViews;
    std::deque<People::PeopleQueueSubController> places;
    std::vector<std::unique_ptr<OfficeRoomController>> offices;
};

// Counts whole lines, so "root JOB_READY" does not match a longer line that contains it.
int Count(const Strings& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The whole path of one client: it waits until there is a lawyer, leaves the line for the free
// seat, gets a procedure, and is paid for once the documents are in and the job is done. The
// journals are cleared between the steps, so each check sees just what its own step caused.
TEST(OfficeRoomTest, SteppedOfficeServesItsClientFromLineToPayment) {
    OfficeWorld w;
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
    auto& client = w.Client();
    auto& place = w.Place(client);
    ASSERT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(place));

    office.RefreshZoneLogic();
    EXPECT_TRUE(w.marker.shown) << "no lawyer yet";
    office.Tick(0.1f);
    EXPECT_TRUE(office.GetZoneQueueSubController().IsEnqueued(place)) << "nobody dequeues without a lawyer";

    auto& lawyer = w.Lawyer();
    office.AssociateLawyer(&lawyer, false);
    EXPECT_FALSE(w.marker.shown);
    w.Heard(lawyer).clear();
    // In one tick the office either takes someone out of the line or tells the lawyer that a job
    // is ready. Here the seat is free and a client waits, so it dequeues.
    office.Tick(0.1f);
    EXPECT_FALSE(office.GetZoneQueueSubController().IsEnqueued(place)) << "a lawyer and a free client seat";
    EXPECT_EQ(Count(w.Heard(lawyer), "root JOB_READY"), 0) << "it dequeues instead that frame";
    EXPECT_EQ(w.Heard(client).back(), "root QUEUE_FINISH");

    // Leaving the line just tells the client QUEUE_FINISH. Taking the seat is a separate call,
    // made here by the test, and it is this call that draws the procedure and informs the
    // listeners and the lawyer.
    office.AssociateNewClient(client);
    EXPECT_TRUE(client.clientModel()->beingProcessed);
    EXPECT_EQ(w.procedures.asked, Strings{"TRAFFIC_FINE TRAFFIC_OFFICE_01 TRAFFIC"});
    EXPECT_EQ(w.events.lines, Strings{"started TRAFFIC_OFFICE_01"});
    EXPECT_EQ(w.Heard(lawyer).back(), "root CLIENT_READY");
    EXPECT_EQ(office.GetNeededDocuments(), (std::map<std::string, std::int32_t>{{"PARALEGAL", 2}}));

    // The client's seat is taken while it is served: the office waits for the documents.
    w.Heard(lawyer).clear();
    office.Tick(0.1f);
    EXPECT_TRUE(w.Heard(lawyer).empty()) << "documents missing";
    // The procedure asks for 2 paralegal documents, so 2 - 2 leaves nothing needed. From then on
    // the lawyer is told JOB_READY on each tick, because the office repeats it until a job is
    // running.
    office.Storage().AddElementWithoutRestrictions("PARALEGAL", 2);
    EXPECT_TRUE(office.GetNeededDocuments().empty());
    office.Tick(0.1f);
    office.Tick(0.1f);
    EXPECT_EQ(Count(w.Heard(lawyer), "root JOB_READY"), 2) << "every frame until the job starts";
    w.StartJob(office, lawyer);
    w.Heard(lawyer).clear();
    w.Frame(office, 0.1f);
    w.Frame(office, 0.1f);
    EXPECT_EQ(Count(w.Heard(lawyer), "root JOB_READY"), 0) << "none while it runs";

    // Finishing pays the level 1 reward of 400 and then clears the office: client, procedure and
    // documents are gone, while the finished procedure can still be read through
    // LastCompletedProcedure.
    office.ProcessClient();
    EXPECT_EQ(w.money.adds, Strings{"400 Procedure/TRAFFIC"});
    EXPECT_EQ(w.events.lines.back(), "finished with client");
    EXPECT_FALSE(office.HasClient());
    EXPECT_FALSE(office.HasProcedure());
    ASSERT_NE(office.LastCompletedProcedure(), nullptr);
    EXPECT_TRUE(office.Storage().StoredElements().empty()) << "the documents are consumed";
    EXPECT_EQ(w.Heard(client).back(), "root DISPOSE");
}

// The documents bubble of the real pool: two small bubbles in their slots under a template the pool copies.
Tamsel::Brovan::Zones::OfficeDocumentsRequiredBubbleView& DocumentsBubble(Platform::Engine::World& world) {
    Platform::Engine::SceneObject& root = world.CreateObject("DocumentsBubble");
    auto& bubble = root.AddComponent<Tamsel::Brovan::Zones::OfficeDocumentsRequiredBubbleView>();
    bubble.animator = &root.AddComponent<Platform::Engine::Animator>();
    // The order of the kinds sets the index that the tests use: documentsBubbles[0] is PARALEGAL
    // and documentsBubbles[1] is ARCHIVE.
    for (const char* kind : {"PARALEGAL", "ARCHIVE"}) {
        bubble.slots.emplace_back(&world.CreateObject(std::string("Slot") + kind, &root));
        Platform::Engine::SceneObject& small = world.CreateObject(kind, &root);
        auto& view = small.AddComponent<Tamsel::Brovan::Zones::DocumentBubbleView>();
        view.text = &world.CreateObject("Number", &small).AddComponent<Platform::UI::Text>();
        bubble.documentsBubbles.push_back({kind, &view});
    }
    // The template starts inactive, so a bubble that a test finds active must have been switched
    // on by the office.
    root.SetActive(false);
    return bubble;
}

TEST(OfficeRoomTest, TheDocumentsBubbleStandsAtItsPivotFollowsTheDeliveriesAndHidesWhenNoneAreNeeded) {
    OfficeWorld w;
    // The pool is declared after the world and therefore destroyed before it. An office that still
    // held a bubble would outlive the pool, which is why the test clears the offices itself at the
    // end.
    Tamsel::Brovan::Zones::OfficeDocumentsRequiredBubbleViewPool pool(DocumentsBubble(w.world),
                                                                      w.world.CreateObject("Bubbles"), nullptr);
    w.container.Bind<Tamsel::Brovan::Zones::OfficeDocumentsRequiredBubbleViewPool>().FromInstance(pool);
    Platform::Engine::SceneObject& room = w.world.CreateObject("TRAFFIC_OFFICE_01");
    auto& view = room.AddComponent<Tamsel::Brovan::Zones::BrovanZoneView>();
    view.id = "TRAFFIC_OFFICE_01";
    view.templateId = "TRAFFIC_OFFICE";
    Platform::Engine::SceneObject& pivot = w.world.CreateObject("DocumentsPivot", &room);
    // The offset is not zero, so a bubble left at the origin would fail the position check.
    pivot.transform().localPosition = glm::vec3(2.0f, 3.0f, 0.0f);
    view.documentsIndicatorPivot = &pivot;
    // The real view goes in place of the recorded one, because the pivot for the bubble is read
    // from it. The pool was bound earlier, so it is there when the office is made.
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01", 1, 2, &view);
    office.AssociateLawyer(&w.Lawyer(), false);
    w.procedures.requisites = {{"PARALEGAL", 2}};
    office.AssociateNewClient(w.Client());

    Tamsel::Brovan::Zones::OfficeDocumentsRequiredBubbleView* bubble = office.DocumentsRequiredView();
    ASSERT_NE(bubble, nullptr) << "one of the pool's";
    EXPECT_EQ(bubble->transform().position(), pivot.transform().position()) << "placed at the office's pivot";
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    const Tamsel::Brovan::Zones::DocumentBubbleView& paralegal = *bubble->documentsBubbles[0].view;
    EXPECT_TRUE(paralegal.gameObject().activeSelf());
    EXPECT_FALSE(bubble->documentsBubbles[1].view->gameObject().activeSelf()) << "no archive is needed";
    EXPECT_EQ(paralegal.text->text, "2");

    // One of the two documents arrives, so 2 - 1 = 1 is shown without a tick or a refresh between:
    // the delivery itself must update the bubble.
    office.Storage().AddElementWithoutRestrictions("PARALEGAL", 1);
    EXPECT_EQ(paralegal.text->text, "1") << "refreshed on a delivery";
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    office.Storage().AddElementWithoutRestrictions("PARALEGAL", 1);
    // The world is run on before the check, so the hiding may take some frames and need not happen
    // within the delivery.
    w.world.Run(120);
    EXPECT_FALSE(bubble->gameObject().activeSelf()) << "hidden once nothing is needed";
    EXPECT_EQ(office.DocumentsRequiredView(), bubble) << "kept for the next procedure";
    // The office gives its bubble back before the pool goes.
    w.offices.front()->Dispose();
    // The list is emptied so that the world's destructor does not dispose the office a second
    // time, and the registry so that it keeps no pointer to a destroyed office.
    w.offices.clear();
    w.registry.zones.clear();
}

// The deposit is the bonus times the reward: 0.25 * 400 = 100 for each client that joins, and
// nothing at bonus 0. Completing the queue then pays 400 for each of the two clients without
// another 100, even though no lawyer is there and nobody sits at the desk.
TEST(OfficeRoomTest, DepositIsPaidOnJoiningTheLineOnlyAndNotWhenTheQueueIsCompletedAtOnce) {
    struct Case {
        float bonus;
        Strings paid;
    };
    for (const Case& c : {Case{0.25f, {"100 Deposit/TRAFFIC"}}, Case{0.0f, {}}}) {
        OfficeWorld w;
        w.Local("ADDITIONAL_PROFIT_PROCEDURE", c.bonus, "TRAFFIC_OFFICE_01");
        OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
        auto& first = w.Client();
        auto& second = w.Client();
        ASSERT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(w.Place(first)));
        ASSERT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(w.Place(second)));
        // Two clients join, so the expected line is doubled. The empty case is kept apart because
        // there is no first line to copy.
        const Strings both = c.paid.empty() ? Strings() : Strings(2, c.paid[0]);
        EXPECT_EQ(w.money.adds, both) << c.bonus;

        w.money.adds.clear();
        office.CompleteCurrentClientAndQueue();
        EXPECT_EQ(w.money.adds, (Strings{"400 Procedure/TRAFFIC", "400 Procedure/TRAFFIC"})) << "no deposit again";
        EXPECT_EQ(office.GetZoneQueueSubController().Length(), 0);
        EXPECT_EQ(w.Heard(first).back(), "root DISPOSE");
        EXPECT_EQ(w.Heard(second).back(), "root DISPOSE");
        EXPECT_FALSE(office.HasClient());
    }
}

TEST(OfficeRoomTest, AnElementThatIsNoPersonBringsNoDeposit) {
    // It outlives the office, whose line tells it of the close when the office goes.
    struct Stranger : Tamsel::Queue::IQueueElement {
        bool HasCustomTimeOut() const override { return false; }
        float GetCustomTimeOut() const override { return 0.0f; }
        void OnAssignQueuePosition(const glm::vec3&) override {}
        void OnFinishQueue() override {}
        void OnCloseQueue() override {}
        void OnQueueWaitTimeOut() override {}
    } stranger;
    OfficeWorld w;
    // With this bonus a person would bring 0.5 * 400 = 200, so an empty list shows that the
    // element's class, and not a missing bonus, is the reason for no deposit.
    w.Local("ADDITIONAL_PROFIT_PROCEDURE", 0.5f, "TRAFFIC_OFFICE_01");
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
    EXPECT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(stranger));
    EXPECT_TRUE(w.money.adds.empty());
}

// The client at the desk has just 1 of its 2 documents and a running job. Completing at once
// ignores both, pays 400 for it and 400 for the waiting one, drops the job and leaves the office
// empty. The lawyer hears CLIENT_EXIT a single time, although two clients were served.
TEST(OfficeRoomTest, CompletingAtOnceServesTheClientAtTheDeskWithItsOwnProcedure) {
    OfficeWorld w;
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
    auto& lawyer = w.Lawyer();
    office.AssociateLawyer(&lawyer, false);
    auto& atDesk = w.Client();
    auto& waiting = w.Client();
    office.AssociateNewClient(atDesk);
    office.Storage().AddElementWithoutRestrictions("PARALEGAL", 1);
    ASSERT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(w.Place(waiting)));
    w.StartJob(office, lawyer);

    office.CompleteCurrentClientAndQueue();
    EXPECT_EQ(w.money.adds, (Strings{"400 Procedure/TRAFFIC", "400 Procedure/TRAFFIC"}));
    EXPECT_EQ(Count(w.Heard(lawyer), "root CLIENT_EXIT"), 1) << "its running job dropped";
    EXPECT_FALSE(office.IsWorkingOnProcedure());
    EXPECT_EQ(w.Heard(atDesk).back(), "root DISPOSE");
    EXPECT_EQ(w.Heard(waiting).back(), "root DISPOSE");
    EXPECT_FALSE(office.HasClient());
    EXPECT_FALSE(office.HasProcedure());
}

// The first level costs its full 1000 whatever the bonus. From the second on the bonus is taken
// off, up to 0.9: at 1.5 the price is about 2000 * 0.1 = 200, and at 0.2 level 3 costs about 2400.
TEST(OfficeRoomTest, UpgradesFromTheSecondLevelOnAreDiscounted) {
    struct Case {
        std::int32_t level;
        float discount;
        double price;
    };
    // The expected prices keep the float subtraction. 1.0f - 0.9f is slightly more than 0.1, so a
    // plain 200.0 would miss the exact comparison of doubles.
    for (const Case& c : {Case{1, 1.5f, 1000.0}, Case{2, 0.0f, 2000.0}, Case{2, 1.5f, 2000.0 * (1.0f - 0.9f)},
                          Case{3, 0.2f, 3000.0 * (1.0f - 0.2f)}}) {
        OfficeWorld w;
        w.Local("DISCOUNT_TRAFFIC_LEVEL_UP", c.discount, "TRAFFIC_OFFICE_01");
        OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
        EXPECT_DOUBLE_EQ(office.GetBuildMoneyCost(c.level), c.price) << c.level << " " << c.discount;
    }
}

// An office can take a client in its line if it is built and either has a free chair or could
// serve the client directly, which needs a lawyer and an empty desk. The three offices differ in
// chairs and level so that each condition is seen failing by itself.
TEST(OfficeRoomTest, TheLineTakesClientsOnChairsOrWhenTheDeskIsFree) {
    OfficeWorld w;
    OfficeRoomController& noChairs = w.Office("TRAFFIC_OFFICE_01", 1, 0);
    EXPECT_FALSE(noChairs.CanAcceptClientInQueue()) << "no lawyer, no chair";
    auto& lawyer = w.Lawyer();
    noChairs.AssociateLawyer(&lawyer, false);
    EXPECT_TRUE(noChairs.CanAcceptClientInQueue()) << "it can take the client directly";
    // The seated client takes the desk away, and with no chairs the office has nowhere left for
    // another one.
    noChairs.AssociateNewClient(w.Client());
    EXPECT_FALSE(noChairs.CanAcceptClientInQueue());

    OfficeRoomController& chairs = w.Office("TRAFFIC_OFFICE_02", 1, 1);
    EXPECT_TRUE(chairs.CanAcceptClientInQueue()) << "a free chair";
    OfficeRoomController& unbuilt = w.Office("TRAFFIC_OFFICE_03", 0, 1);
    EXPECT_FALSE(unbuilt.CanAcceptClientInQueue());
}

// Ticks of one second add up exactly: 29 of them stay under the 30 s, and the thirtieth reaches it
// and fires. The five ticks after that show that the time-out is not repeated while the client
// still stands in the line.
TEST(OfficeRoomTest, AQueuedClientTimesOutOnceWhenItsWaitReachesTheTimeOut) {
    OfficeWorld w;
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
    auto& client = w.Client();
    ASSERT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(w.Place(client)));
    w.Heard(client).clear();
    for (int frame = 0; frame < 29; ++frame) office.Tick(1.0f);
    EXPECT_EQ(Count(w.Heard(client), "root QUEUE_TIMEOUT"), 0);
    office.Tick(1.0f);
    EXPECT_EQ(Count(w.Heard(client), "root QUEUE_TIMEOUT"), 1) << "at the tick that reaches 30 s";
    for (int frame = 0; frame < 5; ++frame) office.Tick(1.0f);
    EXPECT_EQ(Count(w.Heard(client), "root QUEUE_TIMEOUT"), 1) << "only once";
}

// The office is saved in one world and loaded in another, with nothing but the JSON text passing
// between them. The procedure has to come back with the office itself, since the client is
// associated again later and the needed documents are worked out from both.
TEST(OfficeRoomTest, ALoadedOfficeHasItsProcedureBeforeItsClientReturns) {
    Tamsel::Json::Testing::JsonTestSystem json;
    std::string text;
    {
        // The block ends the first world before the second is made, so the loaded office cannot
        // lean on objects left from the saving one.
        OfficeWorld w;
        OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
        w.procedures.requisites = {{"PARALEGAL", 2}, {"ARCHIVE", 1}};
        office.AssociateNewClient(w.Client());
        office.Storage().AddElementWithoutRestrictions("PARALEGAL", 1);
        Tamsel::Brovan::Game::BrovanGamePersistentModel root;
        auto saved = office.Save();
        // The save arrives as a pointer to a base class. It is released from its owner and handed,
        // cast to the game's record type, to the shared pointer that the root keeps.
        root.zones["TRAFFIC_OFFICE_01"] = std::shared_ptr<Tamsel::Brovan::Zones::BrovanZonePersistentModel>(
            dynamic_cast<Tamsel::Brovan::Zones::BrovanZonePersistentModel*>(saved.release()));
        text = *json.json.SerializeObject(root);
    }
    const nlohmann::json stored = nlohmann::json::parse(text)["zones"]["TRAFFIC_OFFICE_01"];
    EXPECT_EQ(stored["$type"], "OfficeRoomPersistentModel");
    EXPECT_EQ(stored["hasProcedure"], true);
    EXPECT_EQ(stored["procedure"]["requisites"]["ARCHIVE"], 1);

    Tamsel::Brovan::Game::BrovanGamePersistentModel loaded;
    ASSERT_TRUE(json.json.PopulateObject(text, loaded));
    OfficeWorld w;
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
    office.Load(*loaded.zones.at("TRAFFIC_OFFICE_01"));
    ASSERT_TRUE(office.HasProcedure()) << "before any client is back";
    EXPECT_EQ(w.procedures.asked, Strings{"saved "}) << "restored, not drawn";
    // A returning client uses AssociateClient, not AssociateNewClient, so it meets the restored
    // procedure. The delivered document was saved as well: 2 - 1 leaves 1 PARALEGAL, and the
    // single ARCHIVE is still missing.
    office.AssociateClient(w.Client());
    EXPECT_EQ(office.GetNeededDocuments(), (std::map<std::string, std::int32_t>{{"ARCHIVE", 1}, {"PARALEGAL", 1}}));

    // An office that has had no client must say so in its record, or loading it would restore a
    // procedure that did not exist.
    OfficeRoomController& idle = w.Office("TRAFFIC_OFFICE_02");
    const auto record = idle.Save();
    EXPECT_FALSE(dynamic_cast<const OfficeRoomPersistentModel&>(*record).hasProcedure);
}

// A seasonal client may sit in an office of another type as long as the lawyer is of the season.
// The lawyer leaving does not send it away; it is an ordinary lawyer taking over that removes the
// seasonal clients, both at the desk and in the line.
TEST(OfficeRoomTest, SeasonalClientsLeaveAnOfficeWhoseLawyerIsNotOfTheSeason) {
    OfficeWorld w;
    w.season.active = true;
    w.season.seasonType = "ELECTION";
    w.season.seasonId = "SEASON_1";
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
    auto& seasonal = w.Client("ELECTION");
    auto& queuedSeasonal = w.Client("ELECTION");
    auto& queuedBase = w.Client("TRAFFIC");
    office.AssociateNewClient(seasonal);
    office.Storage().AddElementWithoutRestrictions("PARALEGAL", 1);
    ASSERT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(w.Place(queuedSeasonal)));
    ASSERT_TRUE(office.GetZoneQueueSubController().TryToEnqueue(w.Place(queuedBase)));

    auto& seasonLawyer = w.Lawyer();
    seasonLawyer.SetSeason("SEASON_1");
    office.AssociateLawyer(&seasonLawyer, true);
    EXPECT_TRUE(office.HasClient()) << "the season's lawyer serves the season's client";
    office.FreeLawyer();
    EXPECT_EQ(w.Heard(seasonal).back(), "root FREED_LAWYER_EVENT");

    auto& ordinary = w.Lawyer();
    // The client, its procedure and the one delivered document are dropped and no money is added.
    // In the line just the ELECTION client is sent off, so the length goes from 2 to 1.
    office.AssociateLawyer(&ordinary, true);
    EXPECT_FALSE(office.HasClient());
    EXPECT_FALSE(office.HasProcedure());
    EXPECT_TRUE(office.Storage().StoredElements().empty()) << "dropped without payment";
    EXPECT_TRUE(w.money.adds.empty());
    EXPECT_EQ(w.Heard(seasonal).back(), "root DISPOSE");
    EXPECT_EQ(w.Heard(ordinary).back(), "root CLIENT_EXIT");
    EXPECT_EQ(w.Heard(queuedSeasonal).back(), "root DISPOSE");
    EXPECT_EQ(office.GetZoneQueueSubController().Length(), 1) << "the base client keeps its place";
    // The last place made belongs to the TRAFFIC client, so this checks who stayed as well as how
    // many.
    EXPECT_TRUE(office.GetZoneQueueSubController().IsEnqueued(w.places.back()));
}

// The second argument tells whether the lawyer comes back from the save. If so its attributes are
// not applied again, yet they are still taken back when it is freed. That gives the order:
// nothing, deapply, apply, deapply.
TEST(OfficeRoomTest, ALawyersAttributesAreAppliedToTheOfficeUnlessItComesBackFromTheSave) {
    OfficeWorld w;
    OfficeRoomController& office = w.Office("TRAFFIC_OFFICE_01");
    // Freeing an office that has no lawyer and associating null are both harmless and leave it
    // without one.
    office.FreeLawyer();
    office.AssociateLawyer(nullptr, false);
    EXPECT_FALSE(office.IsLawyerAvailable()) << "nothing to free, nobody to take";

    auto row = std::make_shared<Tamsel::Brovan::LawyerAttributes::AttributeStaticModel>();
    row->id = "SMART";
    auto& lawyer = w.Lawyer();
    lawyer.Lawyer()->AssignAttributes({Tamsel::Brovan::LawyerAttributes::AttributeModel(row, 0.5f)});
    office.AssociateLawyer(&lawyer, true);
    EXPECT_TRUE(w.applicator.lines.empty()) << "from the save";
    office.FreeLawyer();
    office.AssociateLawyer(&lawyer, false);
    office.FreeLawyer();
    EXPECT_EQ(w.applicator.lines, (Strings{"deapply SMART TRAFFIC_OFFICE_01", "apply SMART TRAFFIC_OFFICE_01",
                                           "deapply SMART TRAFFIC_OFFICE_01"}));
}

// An ordinary client needs an office of its own procedure type that can accept it. A seasonal one
// is matched by the lawyer's season, so it goes to the TRAFFIC office, and just while that season
// is on.
TEST(OfficeRoomTest, ClientsAreSentToOfficesOfTheirTypeOrToTheSeasonsLawyers) {
    OfficeWorld w;
    OfficeRoomController& traffic = w.Office("TRAFFIC_OFFICE_01");
    OfficeRoomController& full = w.Office("TRAFFIC_OFFICE_02", 1, 0);
    auto& seasonLawyer = w.Lawyer();
    seasonLawyer.SetSeason("SEASON_1");
    traffic.AssociateLawyer(&seasonLawyer, true);
    // The service keeps looking at the season object it is given. It is made once, before the
    // season starts, and has to give a different answer after the fields change.
    OfficesAvailableForClientService service(w.registry, &w.season);

    using Offices = std::vector<Tamsel::Zones::ZoneController*>;
    EXPECT_EQ(service.FindAvailableOffices(w.Client("TRAFFIC")), Offices{&traffic})
        << "the other has neither lawyer nor chair";
    EXPECT_TRUE(service.FindAvailableOffices(w.Client("DIVORCE")).empty());
    EXPECT_TRUE(service.FindAvailableOffices(w.Client("ELECTION")).empty()) << "no season on";
    w.season.active = true;
    w.season.seasonType = "ELECTION";
    w.season.seasonId = "SEASON_1";
    EXPECT_EQ(service.FindAvailableOffices(w.Client("ELECTION")), Offices{&traffic});
    (void)full;
}

// With an instant chance of 1 a drawn duration would be 0, so reading 8 s shows that the chance
// was left out. Level 2 gives the second entries of the row, 8 s and 500. The unbuilt office is
// still listed, marked as neither built nor staffed, in the order of the registry.
TEST(OfficeRoomTest, TheTimeAwayPaysTheStaffedBuiltOfficesForTheirProcedureWithoutTheInstantChance) {
    OfficeWorld w;
    w.Local("INSTANT_TRAFFIC", 1.0f, "TRAFFIC_OFFICE_01");
    OfficeRoomController& staffed = w.Office("TRAFFIC_OFFICE_01", 2);
    staffed.AssociateLawyer(&w.Lawyer(), false);
    w.Office("TRAFFIC_OFFICE_02", 0);
    const std::vector<Tamsel::Brovan::Game::Away::AwayOffice> offices = OfficeRoomAwayOffices(w.registry).Offices();
    ASSERT_EQ(offices.size(), 2u);
    EXPECT_TRUE(offices[0].isBuilt);
    EXPECT_TRUE(offices[0].hasLawyer);
    EXPECT_FLOAT_EQ(offices[0].procedureDuration, 8.0f) << "the level's duration, never drawn instant";
    EXPECT_FLOAT_EQ(offices[0].reward, 500.0f);
    EXPECT_FALSE(offices[1].isBuilt);
    EXPECT_FALSE(offices[1].hasLawyer);
}

// A refresh collects the children that are cubicles, built or not: three of the four, since the
// Generator is left out. The choice is made later among them, taking the first that is built and
// has no job, in the order they were added.
TEST(OfficeRoomTest, AParalegalRoomOffersItsFirstBuiltIdleCubicle) {
    OfficeWorld w;
    auto row = [](const std::string& controllerType) {
        auto made = std::make_shared<Tamsel::Brovan::Zones::BrovanZoneStaticModel>();
        made->id = controllerType;
        made->controllerType = controllerType;
        made->maxLevel = 1;
        made->jobDuration = {5.0f};
        return made;
    };
    std::vector<std::unique_ptr<Tamsel::Brovan::Zones::BrovanZoneController>> zones;
    // The controller class is picked from the type's name here, without the game's factory. The
    // list owns the zone, and the pointer handed back stays valid because the zone itself does not
    // move when the list grows.
    auto make = [&](const std::string& id, const std::string& controllerType, std::int32_t level) {
        auto model = std::make_unique<Tamsel::Brovan::Zones::BrovanZoneModel>(id, row(controllerType));
        if (controllerType == "Paralegal")
            zones.push_back(w.container.Instantiate<ParalegalRoomController>(std::move(model)));
        else
            zones.push_back(w.container.Instantiate<Tamsel::Brovan::Zones::BrovanZoneController>(std::move(model)));
        zones.back()->Initialize();
        zones.back()->Model().level = level;
        return zones.back().get();
    };
    auto* room = dynamic_cast<ParalegalRoomController*>(make("ROOM", "Paralegal", 1));
    auto* unbuilt = make("CUBICLE_1", "CubicleController", 0);
    auto* busy = make("CUBICLE_2", "CubicleController", 1);
    auto* desk = make("DESK", "Generator", 1);
    auto* idle = make("CUBICLE_3", "CubicleController", 1);
    for (auto* child : {unbuilt, busy, desk, idle}) room->Hierarchy().Add(child);
    EXPECT_FALSE(room->CanUseCubicle()) << "the list is made on the refresh";
    room->RefreshZoneLogic();
    EXPECT_EQ(room->Cubicles().size(), 3u);
    EXPECT_EQ(room->GetFreeCubicle(), busy);
    // A job that was created but not started already makes the cubicle busy, so the choice moves
    // on to CUBICLE_3, passing over the unbuilt CUBICLE_1.
    busy->TimedJobs().CreateJob(nullptr);
    EXPECT_EQ(room->GetFreeCubicle(), idle);
    EXPECT_TRUE(room->CanUseCubicle());
    // The cubicles are as free as before, but a room that is not built offers none of them.
    room->Model().level = 0;
    EXPECT_FALSE(room->CanUseCubicle());
    for (auto& zone : zones) zone->Dispose();
}

// Model and controller are registered under the same type name and must fit together. The
// controller's kind accepts the model that the registered maker builds and refuses a plain zone
// model, even with the same id and row.
TEST(OfficeRoomTest, TheGameFactoryMakesOfficesForTheirControllerType) {
    Tamsel::Brovan::Zones::BrovanZoneKinds kinds;
    BrovanZonesGameInstaller::AddKinds(kinds);
    ASSERT_NE(kinds.FindModel("OfficeRoom"), nullptr);
    const auto* kind = kinds.FindController("OfficeRoom");
    ASSERT_NE(kind, nullptr);
    auto row = std::make_shared<Tamsel::Brovan::Zones::BrovanZoneStaticModel>();
    EXPECT_TRUE(kind->acceptsModel(*(*kinds.FindModel("OfficeRoom"))("OFFICE", row)));
    EXPECT_FALSE(kind->acceptsModel(Tamsel::Brovan::Zones::BrovanZoneModel("OFFICE", row)));
}

} // namespace
