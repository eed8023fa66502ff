#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueConditionsController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueEventsListener.h"
#include "Modules/Zones/Runtime/Secondary/IZoneStorageEventsListener.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"
#include "Modules/Zones/Runtime/Primary/ZoneBuildIndicator.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "Modules/Zones/Runtime/Tests/ZoneViewFixture.h"
#include "packages/queue/Runtime/Secondary/QueueView.h"
#include "packages/queue/Runtime/Secondary/IQueueElement.h"
#include "packages/queue/Runtime/Secondary/IQueueView.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones::Testing {
namespace {

using Strings = std::vector<std::string>;

// Each event becomes one line of text, so a single comparison checks the kind, the id, the amount
// and the order, and also that nothing else was reported.
struct StorageEvents : IZoneStorageEventsListener {
    void OnAddedElement(const std::string& id, std::int32_t amount) override {
        lines.push_back("added " + id + " " + std::to_string(amount));
    }
    void OnSubstractElement(const std::string& id, std::int32_t amount) override {
        lines.push_back("taken " + id + " " + std::to_string(amount));
    }
    void OnClear() override { lines.push_back("clear"); }
    Strings lines;
};

struct StorageCase {
    const char* name;
    std::vector<std::int32_t> capacity; // per level; the zone stands at level 1
    // Already in storage before the listener is added.
    std::int32_t stored;
    std::int32_t add;
    bool accepted;
    // The amount that really goes in, which can be less than the amount offered in add.
    std::int32_t added;
};

class ZoneStorageTest : public ::testing::TestWithParam<StorageCase> {};

TEST_P(ZoneStorageTest, AddsUpToTheCapacityAndRefusesWhenFull) {
    const StorageCase& c = GetParam();
    GameZoneTestContext t;
    t.Row("ROOM", 3).capacity = c.capacity;
    BrovanZoneController& room = t.Zone("ROOM_1", "ROOM", 1);
    // Seeding skips the capacity check, which lets a case start at any amount. It happens before
    // AddListener, so the expected lines hold nothing but the tested add.
    if (c.stored) room.Storage().AddElementWithoutRestrictions("PARALEGAL", c.stored);
    StorageEvents events;
    room.Storage().AddListener(&events);

    EXPECT_EQ(room.Storage().TryAddElement("PARALEGAL", c.add), c.accepted);
    EXPECT_EQ(room.Storage().GetTotalStoredElements(), c.stored + c.added);
    // The event carries the amount after the cut, and a refused add reports nothing.
    EXPECT_EQ(events.lines, c.accepted ? Strings{"added PARALEGAL " + std::to_string(c.added)} : Strings{});
}

// A capacity of 0 and a missing capacity list both mean no limit, so 40 + 25 gives 65. In
// CutToRoom 10 - 8 leaves room for 2 of the 5 offered, and the add still counts as accepted. In
// Full there is no room at all, so the add is refused.
INSTANTIATE_TEST_SUITE_P(Table, ZoneStorageTest,
                         ::testing::Values(StorageCase{"NoLimit", {0}, 40, 25, true, 25},
                                           StorageCase{"NoRow", {}, 0, 7, true, 7},
                                           StorageCase{"CutToRoom", {10}, 8, 5, true, 2},
                                           StorageCase{"Full", {10}, 10, 1, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(ZoneStorage, CountsChildrenWhenFullButCutsOnItsOwnDocumentsWithTheBonus) {
    GameZoneTestContext t;
    t.Row("STORE", 2).capacity = {10};
    t.Row("DESK", 2).capacity = {5};
    BrovanZoneController& store = t.Zone("STORE_1", "STORE", 1);
    BrovanZoneController& desk = t.Zone("DESK_1", "DESK", 1);
    store.Hierarchy().Add(&desk);
    t.bonuses.storage["STORE_1"] = 2;
    // The desk alone has a capacity of 5, so only the unrestricted call can put 16 into it.
    desk.Storage().AddElementWithoutRestrictions("ARCHIVE", 16);

    // 10 + 5 + 2 of capacity; 16 of the 17 are taken by the child.
    EXPECT_EQ(store.Storage().Capacity(), 17);
    EXPECT_FALSE(store.Storage().IsFull());
    // Counting the child, just 1 place of 17 is free, yet all 4 go in, because the cut looks only
    // at what the store itself holds, which is nothing. The total is then 16 + 4 = 20, past 17, so
    // the store is full and the next add is refused.
    EXPECT_TRUE(store.Storage().TryAddElement("ARCHIVE", 4));
    EXPECT_EQ(store.Storage().StoredElements().at("ARCHIVE"), 4);
    EXPECT_TRUE(store.Storage().IsFull());
    EXPECT_FALSE(store.Storage().TryAddElement("ARCHIVE", 1));
}

TEST(ZoneStorage, RemovingKeepsAnEmptiedEntryButTakingTheMostDeletesIt) {
    GameZoneTestContext t;
    t.Row("ROOM", 1);
    BrovanZoneController& room = t.Zone("ROOM_1", "ROOM", 1);
    ZoneStorageSubController& storage = room.Storage();
    // Asking for 0 is not trivially true: it needs an entry for the id. The same question gives
    // true further down, once an entry with amount 0 exists.
    EXPECT_FALSE(storage.HasElement("PARALEGAL", 0)) << "nothing at all is stored";
    EXPECT_EQ(storage.RemoveMaxElementsPossible("PARALEGAL", 3), 0);

    storage.AddElementWithoutRestrictions("PARALEGAL", 3);
    storage.AddElementWithoutRestrictions("DETECTIVE", 4);
    StorageEvents events;
    storage.AddListener(&events);
    // Removal through TryRemoveElement is all or nothing: 4 out of 3 takes nothing and reports
    // nothing.
    EXPECT_FALSE(storage.TryRemoveElement("PARALEGAL", 4));
    EXPECT_TRUE(storage.TryRemoveElement("PARALEGAL", 3));
    EXPECT_EQ(storage.StoredElements().count("PARALEGAL"), 1u);
    EXPECT_EQ(storage.StoredElements().at("PARALEGAL"), 0);
    EXPECT_TRUE(storage.HasElement("PARALEGAL", 0));
    // This call takes what it can and returns that amount. The 4 stored go down by 1 and then by
    // 3, and reaching 0 erases the entry, unlike TryRemoveElement above.
    EXPECT_EQ(storage.RemoveMaxElementsPossible("DETECTIVE", 1), 1);
    EXPECT_EQ(storage.RemoveMaxElementsPossible("DETECTIVE", 3), 3);
    EXPECT_EQ(storage.StoredElements().count("DETECTIVE"), 0u);
    EXPECT_EQ(events.lines, (Strings{"taken PARALEGAL 3", "taken DETECTIVE 1", "taken DETECTIVE 3"}));

    // Disposing the zone forgets the listener before it empties the storage.
    storage.AddElementWithoutRestrictions("ARCHIVE", 1);
    // Dropping the earlier lines means that anything found after the removal could only come from
    // disposing the zone.
    events.lines.clear();
    t.zones.zones().Remove("ROOM_1");
    EXPECT_EQ(events.lines, Strings{});
}

// The four conditions of the upgrade marker, each failing alone.
struct MarkerCase {
    const char* name;
    bool building, dependencyUnmet, tierIncomplete;
    double money;
    bool shown;
};

class UpgradeMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(UpgradeMarkerTest, ShowsOnlyWhenEveryConditionHolds) {
    const MarkerCase& c = GetParam();
    GameZoneTestContext t;
    // Costs and durations are indexed by the current level: from level 1 the upgrade costs
    // moneyCost[1] = 300 and takes 60 seconds. Exactly 300 is therefore enough and 299.99 is not.
    t.Row("OFFICE", 3, {0, 60, 60}).moneyCost = {100, 300, 900};
    BrovanZoneController& office = t.Zone("OFFICE_1", "OFFICE", 1);
    // The 60 second duration keeps the build running, since no time is ticked before the check.
    if (c.building) office.Build().LevelUp();
    if (c.dependencyUnmet) t.rules.investigationUnmet.insert("OFFICE_1");
    if (c.tierIncomplete) t.rules.tierIncomplete.insert("OFFICE_1");
    t.money.amount = c.money;

    // The check is called by hand after all the conditions are set, so the marker reflects the
    // finished setup and not the state at binding.
    office.CheckUpgradableZoneView();
    // A marker must be there even in the cases that expect it hidden; its shown flag carries the
    // answer.
    ASSERT_NE(t.Marker(office), nullptr);
    EXPECT_EQ(t.Marker(office)->shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, UpgradeMarkerTest,
                         ::testing::Values(MarkerCase{"AllHold", false, false, false, 300, true},
                                           MarkerCase{"Building", true, false, false, 300, false},
                                           MarkerCase{"DependencyUnmet", false, true, false, 300, false},
                                           MarkerCase{"TierIncomplete", false, false, true, 300, false},
                                           MarkerCase{"MoneyShort", false, false, false, 299.99, false}),
                         [](const auto& info) { return info.param.name; });

TEST(GameZone, BuildingRulesFollowTheParentLevelAndTheDependencies) {
    GameZoneTestContext t;
    t.Row("RECEPTION", 3);
    // The booth needs its parent at level 2 or above, so with the reception at level 1 it can
    // neither be built nor show its level 0 or its indicator.
    t.Row("BOOTH", 2).parentLevelRequired = 2;
    BrovanZoneController& reception = t.Zone("RECEPTION_1", "RECEPTION", 1);
    BrovanZoneController& booth = t.Zone("BOOTH_1", "BOOTH", 0);
    reception.Hierarchy().Add(&booth);

    EXPECT_FALSE(booth.ParentAllowsToBuild());
    EXPECT_FALSE(booth.CanBuild());
    EXPECT_FALSE(booth.CanShowLevel0());
    EXPECT_FALSE(booth.CanShowBuildIndicator());
    // Only the parent's model changes here. The booth's answers follow without any notification,
    // because they are worked out on each call.
    reception.Model().level = 2;
    EXPECT_TRUE(booth.CanBuild());
    EXPECT_TRUE(booth.CanShowBuildIndicator());
    // A locked investigation stops the build but not the build indicator; a missing zone stops both.
    t.rules.investigationUnmet.insert("BOOTH_1");
    EXPECT_FALSE(booth.CanBuild());
    EXPECT_TRUE(booth.CanShowBuildIndicator());
    t.rules.zoneUnmet.insert("BOOTH_1");
    EXPECT_FALSE(booth.CanShowBuildIndicator());
    // No parent: level 0 may always show; at the maximum level nothing more can be built.
    reception.Model().level = 3;
    EXPECT_TRUE(reception.CanShowLevel0());
    EXPECT_FALSE(reception.CanLevelUp());
    EXPECT_FALSE(reception.CanShowBuildIndicator());
}

TEST(GameZone, ChairsCountTheRowsQueueAndItsBonus) {
    GameZoneTestContext t;
    t.Row("OFFICE", 2).initialQueueSize = 3;
    t.bonuses.queue = 2;
    // 3 from initialQueueSize plus 2 from the bonus.
    EXPECT_EQ(t.Zone("OFFICE_1", "OFFICE", 1).GetActiveChairsCount(), 5);
}

TEST(GameZone, ShowsItsLevelByWhatItIsAndKeepsMarkersUntilDisposed) {
    GameZoneTestContext t;
    // The entry at the current level is the length of the next build, so going from level 1 to 2
    // takes 30 seconds.
    t.Row("ROOM", 3, {0, 30, 30});
    t.Row("DESK", 1);
    BrovanZoneController& room = t.Zone("ROOM_1", "ROOM", 1);
    BrovanZoneController& desk = t.Zone("DESK_1", "DESK", 0);
    room.Hierarchy().Add(&desk);
    // Making and binding the zones may have left lines in the trace; clearing it leaves just those
    // of the call that follows.
    t.zones.trace.lines.clear();

    room.ShowViewCurrentLevel();
    // Showing the room also shows its child, with the parent first and each zone at its own level.
    EXPECT_EQ(t.zones.trace.Only({"ROOM_1 Show", "DESK_1 Show"}),
              (Strings{"ROOM_1 ShowLevel 1", "DESK_1 ShowLevel 0"}));
    t.zones.trace.lines.clear();
    room.Build().LevelUp();
    t.zones.trace.lines.clear();
    room.ShowViewCurrentLevel();
    // While a build runs, the view is asked for the building look of the level being left, which
    // is still 1.
    EXPECT_EQ(t.zones.trace.Only({"ROOM_1 Show"}), Strings{"ROOM_1 ShowBuildingForLevel 1"});

    // Offline time advances the build.
    room.SimulationTick(30);
    EXPECT_EQ(room.Model().level, 2);
    // No build is running any more, so the same amount of time changes nothing: finishing one
    // build does not start the next.
    room.SimulationTick(30);
    EXPECT_EQ(room.Model().level, 2);

    room.ShowMoneyFx();
    room.ShowMoneyFx();
    // The effect is taken from the pool once and then played again, so two calls give one taken
    // effect with two plays.
    ASSERT_EQ(t.moneyEffects.Taken().size(), 1u);
    EXPECT_EQ(t.moneyEffects.Taken()[0]->plays, 2);
    // Removing the zone has to give the effect and the upgrade marker back to their pools, or they
    // would stay taken for good.
    t.zones.zones().Remove("ROOM_1");
    EXPECT_TRUE(t.moneyEffects.Taken().empty());
    EXPECT_TRUE(t.upgradeMarkers.Taken().empty());
}

TEST(GameZone, SavesItsStorageAndNeverLoadsBelowTheViewsInitialLevel) {
    GameZoneTestContext t;
    t.Row("ROOM", 4, {0, 50, 50, 50});
    // The zone stands at level 1 although its view has an initial level of 3, so the save holds a
    // level lower than the view allows on load.
    BrovanZoneController& room = t.Zone("ROOM_1", "ROOM", 1, 3);
    room.Storage().AddElementWithoutRestrictions("PARALEGAL", 6);
    room.Build().LevelUp();
    // 10 of the 50 seconds pass, so the build is still running when the zone is saved and the
    // record has to contain a build job.
    room.Build().Tick(10);
    const std::unique_ptr<Tamsel::Zones::ZoneSaveModel> saved = room.Save();
    // Save returns the base type, and the storage part is found only on the game's own record.
    const auto* record = dynamic_cast<const BrovanZonePersistentModel*>(saved.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->storage.storedElements, (std::map<std::string, std::int32_t>{{"PARALEGAL", 6}}));
    ASSERT_TRUE(record->buildJob.has_value());

    // A second context shares no state with the first, so whatever the loaded zone knows comes
    // from the record.
    GameZoneTestContext other;
    other.Row("ROOM", 4, {0, 50, 50, 50});
    BrovanZoneController& loaded = other.Zone("ROOM_1", "ROOM", 0, 3);
    loaded.Load(*record);
    // The saved level 1 is raised to the view's 3. The saved build was going from 1 to 2, which is
    // already passed, so no build is resumed, while the storage is kept as saved.
    EXPECT_EQ(loaded.Model().level, 3);
    EXPECT_FALSE(loaded.Build().IsBuilding());
    EXPECT_EQ(loaded.Storage().StoredElements().at("PARALEGAL"), 6);
}

// A kind whose zones need a model class of their own.
struct LedgerModel : BrovanZoneModel {
    using BrovanZoneModel::BrovanZoneModel;
};
struct LedgerZone : BrovanZoneController {
    using BrovanZoneController::BrovanZoneController;
};

TEST(ZoneFactories, MakeTheKindOfTheControllerTypeAndRefuseAWrongModel) {
    GameZoneTestContext t;
    t.Row("CUBICLE", 1).controllerType = "Cubicle";
    t.Row("OFFICE", 1).controllerType = "OfficeRoom";
    t.Row("LEDGER", 1).controllerType = "Ledger";
    t.Row("LEDGER_PLAIN", 1).controllerType = "Ledger";
    // Only the controller is registered at this point. The model class is added later, so that the
    // refusal in between can be tested.
    t.kinds.AddController<LedgerZone, LedgerModel>("Ledger");
    Strings errors;
    // The callback writes to the local errors list, so it has to be removed with the returned id
    // before that list goes away.
    const int listener = Platform::Engine::Log::AddListener(
        [&errors](const Platform::Engine::LogMessage& line) { errors.push_back(line.message); });

    for (const char* plain : {"CUBICLE", "OFFICE"}) {
        Tamsel::Zones::ZoneController* zone = t.zones.zones().Create(std::string(plain) + "_1", plain);
        ASSERT_NE(zone, nullptr) << plain;
        // typeid compares the exact class, so a class derived from BrovanZoneController would fail
        // here where a dynamic_cast would pass.
        EXPECT_EQ(typeid(*zone), typeid(BrovanZoneController)) << plain;
        EXPECT_EQ(typeid(dynamic_cast<BrovanZoneController&>(*zone).brovanModel()), typeid(BrovanZoneModel*));
    }
    // The kind's rows get the plain model until the kind adds its model class: its controller refuses it.
    EXPECT_EQ(t.zones.zones().Create("LEDGER_1", "LEDGER"), nullptr);
    t.kinds.AddModel<LedgerModel>("Ledger");
    Tamsel::Zones::ZoneController* ledger = t.zones.zones().Create("LEDGER_2", "LEDGER_PLAIN");
    ASSERT_NE(ledger, nullptr);
    EXPECT_NE(dynamic_cast<LedgerZone*>(ledger), nullptr);
    EXPECT_EQ(t.zones.zones().Create("NOWHERE_1", "NOWHERE"), nullptr);
    Platform::Engine::Log::RemoveListener(listener);

    // Two of the five Create calls fail, and each failure logs one message, compared in order and
    // word for word. The successful calls must log nothing.
    EXPECT_EQ(errors, (Strings{"Failed to create controller for zone with controllerType = Ledger. Model provided "
                               "could not be casted correctly.",
                               "Failed to create zone model NOWHERE_1. No static model NOWHERE found."}));
}

// A queue view of n points and elements that only count what they hear.
struct Points : Tamsel::Queue::IQueueView {
    explicit Points(std::int32_t n) : n(n) {}
    std::int32_t Capacity() const override { return n; }
    void Initialize() override {}
    // The slot number is used for all three coordinates, so a person can tell its slot from x
    // alone.
    glm::vec3 GetQueueWorldPosition(std::int32_t slot) const override { return glm::vec3(slot); }
    glm::quat GetQueueWorldRotation(std::int32_t) const override { return {}; }
    glm::vec3 GetEntryWorldPoint() const override { return {}; }
    glm::quat GetEntryWorldRotation() const override { return {}; }
    void Dispose() override {}
    std::int32_t n;
};

struct Person : Tamsel::Queue::IQueueElement {
    bool HasCustomTimeOut() const override { return false; }
    void OnAssignQueuePosition(const glm::vec3& at) override { place = at.x; }
    void OnFinishQueue() override {}
    void OnCloseQueue() override {}
    void OnQueueWaitTimeOut() override {}
    float GetCustomTimeOut() const override { return 0; }
    // -1 means that no position was assigned yet, which keeps it apart from slot 0.
    float place = -1;
};

struct Conditions : IZoneQueueConditionsController {
    bool ShouldDequeue() const override { return allow; }
    bool allow = true;
};

// The lines record the kind and order of events but not which person was involved. The list is
// held by reference and must outlive this listener.
struct QueueEvents : IZoneQueueEventsListener {
    explicit QueueEvents(Strings& lines) : lines(lines) {}
    void OnEnter(Tamsel::Queue::IQueueElement&) override { lines.push_back("enter"); }
    void OnDequeue(Tamsel::Queue::IQueueElement&) override { lines.push_back("dequeue"); }
    void OnForceExit(Tamsel::Queue::IQueueElement&) override { lines.push_back("exit"); }
    void OnOpen() override { lines.push_back("open"); }
    void OnClose() override { lines.push_back("close"); }
    Strings& lines;
};

TEST(ZoneQueue, WithoutAQueueViewNothingEntersOrLeaves) {
    Conditions conditions;
    ZoneQueueSubController queue(conditions);
    queue.Initialize();
    // Binding a null view is allowed and leaves the controller without a queue; enqueue and
    // dequeue then return false.
    queue.BindView(nullptr, true, false);
    Person person;
    EXPECT_FALSE(queue.HasQueue());
    EXPECT_FALSE(queue.TryToEnqueue(person));
    EXPECT_FALSE(queue.TryToDequeue());
}

TEST(ZoneQueue, ConditionsHoldTheFirstAndAForcedExitMovesTheOthersUp) {
    Conditions conditions;
    // The controller keeps a reference to conditions, so changing allow later takes effect on the
    // next dequeue.
    ZoneQueueSubController queue(conditions);
    queue.Initialize();
    Strings lines;
    QueueEvents events(lines);
    queue.AddZoneQueueListener(events);
    Points points(2);
    // The queue is bound closed, so the first attempt to enter fails until Open is called. Its two
    // points set the limit of two people.
    queue.BindView(&points, false, true);
    Person a, b, c;
    EXPECT_FALSE(queue.TryToEnqueue(a)) << "closed";
    queue.Open();
    EXPECT_TRUE(queue.TryToEnqueue(a));
    EXPECT_FALSE(queue.TryToEnqueue(a)) << "inside already";
    EXPECT_TRUE(queue.TryToEnqueue(b));
    EXPECT_FALSE(queue.TryToEnqueue(c)) << "full";

    conditions.allow = false;
    // With the condition off, nobody leaves and the length stays 2. None of the refused calls so
    // far adds a line to the list.
    EXPECT_FALSE(queue.TryToDequeue());
    EXPECT_EQ(queue.Length(), 2);
    EXPECT_EQ(lines, (Strings{"open", "enter", "enter"}));

    // A forced exit ignores the condition, which is still off, and is reported as an exit and not
    // as a dequeue. With the first person gone, the second gets slot 0, so its x becomes 0.
    queue.ForceExit(a);
    EXPECT_EQ(b.place, 0.0f);
    conditions.allow = true;
    EXPECT_TRUE(queue.TryToDequeue());
    EXPECT_EQ(queue.Length(), 0);
    EXPECT_FALSE(queue.TryToDequeue()) << "empty";
    EXPECT_EQ(lines, (Strings{"open", "enter", "enter", "exit", "dequeue"}));
}

TEST(GameZoneOnItsView, TheBuildIndicatorOfTheLevelShowsUntilTheMaximumLevel) {
    ZoneViewFixture scene;
    // Each level has its own template with its own indicator, so after the upgrade the test looks
    // at a different indicator object.
    for (const char* level : {"Room_01", "Room_02"}) {
        Platform::Engine::SceneObject& root = scene.Template(level);
        root.AddComponent<BrovanZoneViewData>().BuildIndicator =
            &scene.world.CreateObject("Indicator", &root).AddComponent<ZoneBuildIndicator>();
    }
    GameZoneTestContext t;
    // Zero durations let LevelUp finish at once, which is why level 2 is reached below without
    // ticking any time.
    t.Row("ROOM", 2, {0, 0});
    BrovanZoneView& view = scene.View<BrovanZoneView>("ROOM_1");
    view.Initialize();
    auto* zone = dynamic_cast<BrovanZoneController*>(t.zones.zones().Create("ROOM_1", "ROOM"));
    // The level is set before binding, so the view shows level 1 and its indicator as soon as it
    // is bound.
    zone->Model().level = 1;
    zone->BindView(view);
    const auto indicatorShown = [&view] {
        // Missing view data counts as not shown, so the last check is preceded by an assertion
        // that the data exists; otherwise it could pass for the wrong reason.
        return view.ViewData() && view.ViewData()->BuildIndicator->gameObject().activeSelf();
    };
    EXPECT_TRUE(indicatorShown());
    zone->Build().LevelUp();
    zone->ShowViewCurrentLevel();
    EXPECT_EQ(zone->Model().level, 2);
    ASSERT_NE(view.ViewData(), nullptr);
    EXPECT_FALSE(indicatorShown()) << "nothing more to build";
}

TEST(GameZoneOnItsView, OnlyAViewWithAWaitingLineGetsAQueue) {
    ZoneViewFixture scene;
    BrovanZoneView& plain = scene.View<BrovanZoneView>("PLAIN");
    BrovanZoneView& lobby = scene.View<BrovanZoneView>("LOBBY");
    lobby.hasQueue = true;
    lobby.queueShouldStartOpen = true;
    Platform::Engine::SceneObject& line = scene.world.CreateObject("Queue", &lobby.gameObject());
    // The points are created before the QueueView is added. Of these four children only three give
    // a place, as the queue is full after three people.
    for (const char* point : {"P1", "P2", "P3", "Door"}) scene.world.CreateObject(point, &line);
    lobby.queueView = &line.AddComponent<Tamsel::Queue::QueueView>();

    // Both controllers below use this object, so it is declared before them and outlives them.
    DefaultZoneQueueConditionsController always;
    ZoneQueueSubController none(always), waiting(always);
    none.BindView(plain, false);
    waiting.BindView(lobby, true);
    EXPECT_FALSE(none.HasQueue());
    ASSERT_TRUE(waiting.HasQueue());
    EXPECT_TRUE(waiting.IsOpen());
    Person a, b, c, d;
    for (Person* person : {&a, &b, &c}) EXPECT_TRUE(waiting.TryToEnqueue(*person));
    EXPECT_TRUE(waiting.IsFull()) << "one place per standing point";
    EXPECT_FALSE(waiting.TryToEnqueue(d));
    // Unbinding drops the queue even though three people are still standing in it.
    waiting.UnbindView();
    EXPECT_FALSE(waiting.HasQueue());
}

} // namespace
} // namespace Tamsel::Brovan::Zones::Testing
