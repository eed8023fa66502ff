// Zones over recording views, widgets and events listener: the registry, the tree, what a view is shown,
// builds over time and builds restored from the save.

#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Primary/ZonesSystem.h"
#include "packages/zones/Runtime/Secondary/IZoneControllerFactory.h"
#include "packages/zones/Runtime/Secondary/IZonesCreationService.h"
#include "packages/zones/Runtime/Secondary/IZonesHierarchyService.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Zones;
using namespace Tamsel::Zones::Testing;
using Platform::Engine::LogCapture;

// The kinds of zone a game derives: offices, made for rows of type "Office".
class OfficeZone : public ZoneController {
public:
    using ZoneController::ZoneController;
};

// Picks the zone's class from its row, so the typed finds have more than one class to tell apart.
// A row whose type isn't exactly "Office" falls back to a plain ZoneController.
class KindsFactory : public IZoneControllerFactory {
public:
    explicit KindsFactory(Platform::DI::DiContainer& container) : container(container) {}
    std::unique_ptr<ZoneController> Create(std::unique_ptr<ZoneModel> model) override {
        // The row's type is read while the model is still held here; the move into the new
        // controller comes after that test.
        if (model->Template().zoneType == "Office") return container.Instantiate<OfficeZone>(std::move(model));
        return container.Instantiate<ZoneController>(std::move(model));
    }
    // Held by reference, so the container has to outlive the factory.
    Platform::DI::DiContainer& container;
};

class ZonesTest : public ::testing::Test {
protected:
    // Must stay the first member: members initialise in the order they are declared, and the two
    // references below are taken from it.
    ZonesTestContext context;
    Trace& trace = context.trace;
    IZonesSystem& zones = context.zones();
};

// The city scene is unloaded before the zones are disposed: a zone whose view went with its scene leaves it be.
TEST_F(ZonesTest, AZoneWhoseViewIsGoneNeverTouchesIt) {
    // A row takes its name, its maximum level and its build times by current level: entry 0 is the
    // build from level 0 to 1, entry 1 the build from 1 to 2.
    context.Row("OFFICE", 3, {10.0f, 10.0f});
    ZoneController& zone = context.Zone("OFFICE_01", "OFFICE", 1);
    auto& view = *context.views.back();
    view.slots = context.SlotViews({2, 5});
    // The slot views are put in after the zone was made, so the refresh has to come before a slot
    // is looked up.
    zone.RefreshZoneLogic();
    zone.Slots().FindSlot(1)->Associate(4);
    ASSERT_EQ(zone.BaseView(), &view);
    zone.Build().LevelUp();
    // One second of a ten second build, so the view is lost while the build is still running.
    zone.Tick(1.0f);
    // Resetting this marks the view as gone while the object itself stays in memory, so a late
    // call on it would be recorded in the trace and not crash the test.
    view.alive.reset();
    ZonesTestContext::Go(view.slots);
    trace.lines.clear();

    EXPECT_EQ(zone.BaseView(), nullptr);
    EXPECT_EQ(zone.Slots().ZoneView(), nullptr);
    zone.ShowViewCurrentLevel();
    // Runs past the end of the build: 1 + 20 seconds against 10. Finishing has to raise the level
    // with no view left to show it on.
    zone.Tick(20.0f);
    zone.RefreshZoneLogic();
    for (const SlotController* slot : zone.Slots().Slots()) {
        EXPECT_EQ(slot->View(), nullptr);
        EXPECT_EQ(slot->Type(), 0);
        EXPECT_FALSE(slot->CanStartUsing());
    }
    EXPECT_EQ(zone.Slots().FindSlot(1)->PersonId(), 4) << "the slot keeps its person without a view";
    zone.UnbindView();
    zone.Dispose();
    // The space after the id matters: view calls read "OFFICE_01 ShowLevel 2", while listener
    // lines such as "event finished OFFICE_01" end with the id and are still allowed.
    EXPECT_EQ(trace.Only({"OFFICE_01 ", "slot view"}), Strings{});
    EXPECT_EQ(zone.Model().level, 2) << "the build went on without its view";
}

// The id is the key of the registry. An empty id or an unknown row gives null and registers no
// zone, and a repeated id gives back the zone already there.
TEST_F(ZonesTest, CreateRegistersAZoneOnceUnderItsIdAndNothingWithoutAnIdOrARow) {
    context.Row("OFFICE", 3, {10.0f});
    EXPECT_EQ(zones.Create("", "OFFICE"), nullptr);
    EXPECT_EQ(zones.Create("OFFICE_01", "NO_ROW"), nullptr);
    ZoneController* first = zones.Create("OFFICE_01", "OFFICE");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasBuild() && first->HasHierarchy() && first->HasSlots()) << "initialised";
    // "ANOTHER" has no row at all, yet the call succeeds: an id already registered is answered
    // before the row matters.
    EXPECT_EQ(zones.Create("OFFICE_01", "ANOTHER"), first) << "the registered zone, whatever the row";
    EXPECT_EQ(zones.Find("OFFICE_01"), first);
    EXPECT_EQ(zones.Find("NO_ROW"), nullptr);
    EXPECT_EQ(zones.Find([](const ZoneController&) { return true; }).size(), 1u);
    zones.Remove("OFFICE_01");
    // The second removal meets an id that is no longer registered and must do nothing.
    zones.Remove("OFFICE_01");
    EXPECT_EQ(zones.Find("OFFICE_01"), nullptr);
}

// One view without a row must not stop the ones after it: the bad view sits in the middle of the
// scene, and the zone behind it still has to be made.
TEST_F(ZonesTest, TheCreationServiceMakesAZonePerViewAtItsInitialLevelAndLogsAViewWithoutARow) {
    context.Row("OFFICE", 3, {10.0f});
    RecordingZoneView& first = context.View("OFFICE_01", "OFFICE");
    RecordingZoneView& missing = context.View("LOST_01", "NO_ROW");
    RecordingZoneView& started = context.View("OFFICE_02", "OFFICE", 2);
    context.scene.views = {&first, &missing, &started};
    LogCapture log;
    context.container.Resolve<IZonesCreationService>().Create();

    EXPECT_TRUE(log.Contains("Failed to create controller for zone view LOST_01", Platform::Engine::LogType::Error));
    // LOST_01 is initialised like the others, but with no zone behind it no level is ever shown on
    // it. OFFICE_02 goes straight to its initial level 2 without passing through 0 or 1.
    EXPECT_EQ(trace.lines, (Strings{"OFFICE_01 Initialize", "OFFICE_01 ShowLevel 0", "LOST_01 Initialize",
                                    "OFFICE_02 Initialize", "OFFICE_02 ShowLevel 2"}));
    ASSERT_NE(zones.Find("OFFICE_02"), nullptr);
    EXPECT_EQ(zones.Find("OFFICE_02")->Model().level, 2);
    EXPECT_EQ(zones.Find("OFFICE_01")->BaseView(), &first);
    EXPECT_EQ(zones.Find([](const ZoneController&) { return true; }).size(), 2u);
}

TEST_F(ZonesTest, TheHierarchyServiceFindsEachParentThroughTheNestedViews) {
    context.Row("FLOOR", 1, {});
    context.Row("ROOM", 1, {});
    RecordingZoneView& floor = context.View("FLOOR_01", "FLOOR");
    RecordingZoneView& room = context.View("ROOM_01", "ROOM");
    RecordingZoneView& desk = context.View("DESK_01", "ROOM");
    room.parent = &floor;
    desk.parent = &room;
    // Children are listed before their parents, so a parent's zone doesn't exist yet when its
    // child's is made. That is why the tree is resolved in a second pass, once all zones are
    // registered.
    context.scene.views = {&desk, &room, &floor};
    context.container.Resolve<IZonesCreationService>().Create();
    context.container.Resolve<IZonesHierarchyService>().ResolveHierarchy();

    ZoneController& floorZone = *zones.Find("FLOOR_01");
    ZoneController& roomZone = *zones.Find("ROOM_01");
    ZoneController& deskZone = *zones.Find("DESK_01");
    EXPECT_EQ(deskZone.ParentZone(), &roomZone);
    EXPECT_EQ(roomZone.ParentZone(), &floorZone);
    EXPECT_EQ(floorZone.ParentZone(), nullptr);
    EXPECT_EQ(roomZone.Hierarchy().Children(), (std::vector<ZoneController*>{&deskZone}));
    EXPECT_EQ(floorZone.Hierarchy().Find("ROOM_01"), &roomZone);
    EXPECT_EQ(zones.FindParentZoneInScene(deskZone), &roomZone);
    // The floor is at level 0, so the room under it and the desk under the room both count as
    // having an unbuilt parent, and each is hidden once.
    EXPECT_EQ(trace.Only({"DESK_01 Hide", "ROOM_01 Hide"}), (Strings{"DESK_01 Hide", "ROOM_01 Hide"}))
        << "a zone under an unbuilt parent is hidden";
}

TEST_F(ZonesTest, AZoneIsBuiltOnlyAboveLevelZeroUnderABuiltParent) {
    context.Row("ROOM", 4, {10.0f});
    // The middle zone has level 3 of its own and still isn't built, because the root above it is
    // at level 0.
    auto [parent, child, grandchild] = context.Chain("ROOM", {"FLOOR_01", "ROOM_01", "DESK_01"}, {0, 3, 1});
    EXPECT_FALSE(child.IsBuilt());
    EXPECT_FALSE(child.IsParentBuilt());
    EXPECT_FALSE(grandchild.IsBuilt()) << "up to the root";
    // Only the root's model is written, with no refresh call, and the answer two levels down
    // changes: being built is worked out from the models when asked.
    parent.Model().level = 1;
    EXPECT_TRUE(grandchild.IsBuilt());

    LogCapture log;
    // The root is already an ancestor of the grandchild, so this link would close a loop. It is
    // logged and the tree stays as it was.
    grandchild.Hierarchy().Add(&parent);
    EXPECT_EQ(parent.ParentZone(), nullptr) << "a loop is refused";
    EXPECT_TRUE(log.Contains("cannot become a child", Platform::Engine::LogType::Error));
}

// Showing a zone goes on to its children only when the zone is built: ROOM at level 2 also shows
// DESK, ROOM at level 0 shows just itself. Under an unbuilt parent neither is shown, whatever
// ROOM's own level.
TEST_F(ZonesTest, WhatAViewIsShownFollowsTheZonesState) {
    struct Case {
        const char* name;
        std::int32_t parentLevel, level;
        bool building;
        Strings shown;
    };
    const Case cases[] = {
        {"built", 1, 2, false, {"ROOM ShowLevel 2", "DESK ShowLevel 1"}},
        {"not built, parent built", 1, 0, false, {"ROOM ShowLevel 0"}},
        {"not built, parent not built", 0, 0, false, {}},
        {"built under a parent not built", 0, 3, false, {}},
        {"building", 0, 0, true, {"ROOM ShowBuilding"}},
    };
    for (const Case& c : cases) {
        // A new context for each case, so ids can repeat and no level or build carries over.
        ZonesTestContext fresh;
        fresh.Row("ROOM", 4, {10.0f, 10.0f});
        ZoneController& zone = fresh.Chain("ROOM", {"FLOOR", "ROOM", "DESK"}, {c.parentLevel, c.level, 1}).middle;
        if (c.building) zone.Build().LevelUp();
        // Cleared after the build has started, so the site counted is the one shown by the call
        // below and not by LevelUp.
        fresh.trace.lines.clear();
        zone.ShowViewCurrentLevel();
        EXPECT_EQ(fresh.trace.Only({"ROOM Show", "DESK Show"}), c.shown) << c.name;
    }
}

// The listener is told last at both ends: "started" follows the site and "finished" follows the
// new level, so a listener can rely on the view being up to date.
TEST_F(ZonesTest, ABuildOverTimeShowsTheSiteThenTheLevelAndTellsTheListenerAfterEach) {
    context.Row("ROOM", 3, {100.0f});
    ZoneController& zone = context.Zone("ROOM_01", "ROOM");
    trace.lines.clear();
    zone.Build().LevelUp();
    EXPECT_TRUE(zone.Build().IsBuilding());
    // 25 of 100 seconds gives progress 0.25 with 75 seconds left.
    zone.Tick(25.0f);
    EXPECT_FLOAT_EQ(zone.Build().Progress(), 0.25f);
    EXPECT_FLOAT_EQ(zone.Build().RemainingTime(), 75.0f);
    // The rest is ticked through the system and not the zone, which also shows that registered
    // zones get its ticks. 25 + 75 reaches the duration exactly, and that is enough to finish.
    zones.Tick(75.0f);
    // The last tick sends no progress of 1: the widget is despawned and the level shown straight
    // away.
    EXPECT_EQ(trace.lines,
              (Strings{"widget Spawn", "widget BindTo ROOM_01", "widget progress 0", "widget remaining 100",
                       "widget speed 0", "ROOM_01 ShowBuilding", "event started ROOM_01", "widget progress 0.25",
                       "widget remaining 75", "ROOM_01 ShowBuildingProgress 0.25", "widget Despawn",
                       "ROOM_01 ShowLevel 1", "event finished ROOM_01"}));
    EXPECT_EQ(zone.Model().level, 1);
    EXPECT_FALSE(zone.Build().IsBuilding());
    EXPECT_EQ(zone.Build().BuildJob(), nullptr);
    // With no job left, progress reads as complete and not as zero.
    EXPECT_FLOAT_EQ(zone.Build().Progress(), 1.0f);
    EXPECT_TRUE(context.pool.views.empty());
}

// A zero duration finishes inside LevelUp itself, so there is no widget and no "started" event.
// Listeners can't count on a "started" before each "finished".
TEST_F(ZonesTest, ABuildWithoutDurationOnlyFinishesAndTheLevelStopsAtTheMaximum) {
    context.Row("ROOM", 2, {0.0f, 30.0f});
    ZoneController& zone = context.Zone("ROOM_01", "ROOM");
    trace.lines.clear();
    zone.Build().LevelUp();
    EXPECT_EQ(trace.Only({"event", "widget"}), (Strings{"event finished ROOM_01"}));
    EXPECT_EQ(zone.Model().level, 1);

    zone.Build().LevelUp();
    zone.Tick(30.0f);
    EXPECT_EQ(zone.Model().level, 2);
    EXPECT_TRUE(zone.IsAtMaxLevel());
    EXPECT_FALSE(zone.Build().CanLevelUp());
    zone.Build().LevelUp();
    // With no build running this must leave the level alone.
    zone.Build().FinishBuildingProcess();
    EXPECT_EQ(zone.Model().level, 2) << "never above the maximum";
}

// The time already spent is kept, but it is measured against the row's present duration and not
// the 100 seconds in the record. At 40 seconds the 50 spent are enough, and the build finishes
// during Load; at 200 it goes on from 50 / 200 = 0.25.
TEST_F(ZonesTest, ASavedBuildResumesAgainstTheRowsCurrentDuration) {
    struct Case {
        float nextDuration;
        std::int32_t level;
        Strings heard;
    };
    // In the second case 150 seconds of work are left, shown as 75 at the saved speed level 1. The
    // widget is bound twice, first for the fresh job and again once the saved state is applied.
    const Case cases[] = {
        {40.0f,
         2,
         {"widget Spawn", "widget BindTo ROOM_01", "widget progress 0", "widget remaining 40", "widget speed 0",
          "ROOM_01 ShowLevel 1", "event started ROOM_01", "widget Despawn", "ROOM_01 ShowLevel 2",
          "event finished ROOM_01", "ROOM_01 ShowLevel 2"}},
        {200.0f,
         1,
         {"widget Spawn", "widget BindTo ROOM_01", "widget progress 0", "widget remaining 200", "widget speed 0",
          "ROOM_01 ShowLevel 1", "event started ROOM_01", "widget BindTo ROOM_01", "widget progress 0",
          "widget remaining 75", "widget speed 1", "ROOM_01 ShowLevel 1", "event started ROOM_01",
          "widget progress 0.25", "widget remaining 75", "ROOM_01 ShowBuildingProgress 0.25", "ROOM_01 ShowLevel 1"}},
    };
    for (const Case& c : cases) {
        ZonesTestContext fresh;
        fresh.Row("ROOM", 3, {10.0f, c.nextDuration});
        ZoneController& zone = fresh.Zone("ROOM_01", "ROOM");
        fresh.trace.lines.clear();
        ZoneSaveModel record;
        record.level = 1;
        // 50 of 100 seconds done at speed level 1.
        record.buildJob = Tamsel::BuildJob::BuildJobSaveModel{100.0f, 50.0f, 1};
        zone.Load(record);
        EXPECT_EQ(fresh.trace.lines, c.heard) << c.nextDuration;
        EXPECT_EQ(zone.Model().level, c.level) << c.nextDuration;
        // Only the unfinished case still has a build to ask about.
        if (c.level == 1) {
            EXPECT_FLOAT_EQ(zone.Build().Progress(), 0.25f);
            EXPECT_EQ(zone.Build().SpeedLevel(), 1);
        }
    }
}

TEST_F(ZonesTest, ARecordThatHadEndedOrHasNoBuildRestoresOnlyTheLevel) {
    context.Row("ROOM", 3, {10.0f, 10.0f});
    ZoneController& zone = context.Zone("ROOM_01", "ROOM");
    trace.lines.clear();
    ZoneSaveModel record;
    record.level = 2;
    // Time elapsed equals the duration, so the saved build counts as over. It isn't resumed, sends
    // no event, and doesn't lift the level from 2 to 3.
    record.buildJob = Tamsel::BuildJob::BuildJobSaveModel{10.0f, 10.0f, 0};
    zone.Load(record);
    EXPECT_EQ(trace.lines, (Strings{"ROOM_01 ShowLevel 2"}));
    EXPECT_FALSE(zone.Build().BuildJob());
}

TEST_F(ZonesTest, ASavedLevelOutsideTheRowLoadsClampedToItLogged) {
    context.Row("ROOM", 3, {10.0f, 10.0f, 10.0f});
    // The extremes of the 32-bit range are here so that clamping can't depend on arithmetic that
    // overflows. The smallest is written as a subtraction because 2147483648 doesn't fit an int
    // before the minus is applied.
    for (const auto& [saved, loaded] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {99, 3}, {2147483647, 3}, {-7, 0}, {-2147483647 - 1, 0}, {3, 3}, {0, 0}}) {
        // The id carries the saved level to stay unique; a repeated id would give back the zone of
        // an earlier turn.
        ZoneController& zone = context.Zone("ROOM_" + std::to_string(saved), "ROOM");
        Platform::Engine::LogCapture log;
        ZoneSaveModel record;
        record.level = saved;
        zone.Load(record);
        EXPECT_EQ(zone.Model().level, loaded) << saved;
        // Checked both ways: a clamped level must warn, and a level within 0 to 3 must load
        // without that warning.
        EXPECT_EQ(log.Contains("#Zones# The zone ROOM_" + std::to_string(saved) + " was saved at level " +
                                   std::to_string(saved) + ", outside 0 to its row's 3: it loads at level " +
                                   std::to_string(loaded) + ".",
                               Platform::Engine::LogType::Warning),
                  saved != loaded)
            << saved;
    }
}

// While a build runs the record keeps the level reached so far, here 1, and the build beside it.
// The duration is 50, the row's entry for leaving level 1, not the 10 of the first build.
TEST_F(ZonesTest, TheZonesRecordCarriesItsIdRowLevelAndBuild) {
    context.Row("ROOM", 3, {10.0f, 50.0f});
    ZoneController& zone = context.Zone("ROOM_01", "ROOM", 1);
    EXPECT_FALSE(zone.Save()->buildJob);
    zone.Build().LevelUp();
    zone.Tick(20.0f);
    const std::unique_ptr<ZoneSaveModel> record = zone.Save();
    EXPECT_EQ(record->id, "ROOM_01");
    EXPECT_EQ(record->templateId, "ROOM");
    EXPECT_EQ(record->level, 1);
    ASSERT_TRUE(record->buildJob);
    EXPECT_FLOAT_EQ(record->buildJob->duration, 50.0f);
    EXPECT_FLOAT_EQ(record->buildJob->timeElapsed, 20.0f);
}

TEST_F(ZonesTest, ProgressCountsTheSubtreesLevelsOverTheirMaximum) {
    struct Case {
        std::int32_t maxLevel, level;
        float progress;
    };
    // A row with maximum 0 has nothing to build, so it counts as complete instead of dividing zero
    // by zero.
    for (const Case c : {Case{4, 2, 0.5f}, Case{4, 4, 1.0f}, Case{0, 0, 1.0f}}) {
        ZonesTestContext fresh;
        fresh.Row("ROOM", c.maxLevel, {});
        ZoneController& zone = fresh.Zone("ROOM_01", "ROOM", c.level);
        EXPECT_FLOAT_EQ(zone.ZoneProgress(), c.progress) << c.maxLevel << " " << c.level;
    }
    context.Row("ROOM", 4, {});
    ZoneController& parent = context.Zone("FLOOR_01", "ROOM", 1);
    // Both zones use a row with maximum 4, so the subtree stands at 1 + 3 = 4 levels of 4 + 4 = 8.
    parent.Hierarchy().Add(&context.Zone("ROOM_01", "ROOM", 3));
    EXPECT_EQ(parent.GetCurrentHierarchyLevel(), 4);
    EXPECT_EQ(parent.GetMaxHierarchyLevel(), 8);
    // The argument counts as levels on top of the present ones: (4 + 2) / 8 = 0.75.
    EXPECT_FLOAT_EQ(parent.GetZoneProgress(2), 0.75f);
}

// Stands outside the fixture because the factory has to be bound while the context is being
// constructed.
TEST(ZonesKindsTest, TypedFindsLookAtTheZonesOfAClassAndFindParentStartsAtTheZoneItself) {
    ZonesTestContext context(
        [](Platform::DI::DiContainer& c) { c.Bind<IZoneControllerFactory>().To<KindsFactory>().AsSingle(); });
    context.Row("OFFICE", 2, {});
    context.Row("DESK", 2, {});
    // Has to be set before the zones are made, since the factory reads the type at that moment and
    // an existing zone doesn't change class.
    context.rows.rows["OFFICE"]->zoneType = "Office";
    IZonesSystem& zones = context.zones();
    ZoneController& office = context.Zone("OFFICE_01", "OFFICE", 1);
    ZoneController& desk = context.Zone("DESK_01", "DESK", 1);
    // Left out of the tree on purpose: searches over the system see it, searches from the first
    // office don't.
    ZoneController& second = context.Zone("OFFICE_02", "OFFICE", 2);
    office.Hierarchy().Add(&desk);

    EXPECT_EQ(zones.Find<OfficeZone>([](const OfficeZone&) { return true; }).size(), 2u);
    EXPECT_EQ(zones.FindFirst<OfficeZone>([](const OfficeZone& z) { return z.Model().level == 2; }), &second);
    EXPECT_EQ(desk.Hierarchy().FindParent<OfficeZone>(), &office);
    EXPECT_EQ(office.Hierarchy().FindParent<OfficeZone>(), &office) << "the zone itself first";
    // The only office above the desk is at level 1, so the condition turns it down and the search
    // runs out of parents.
    EXPECT_EQ(desk.Hierarchy().FindParent<OfficeZone>([](const OfficeZone& z) { return z.Model().level > 1; }),
              nullptr);
    // Searching downwards leaves out the zone itself, unlike FindParent. The desk is a plain zone,
    // so no office is found.
    EXPECT_EQ(office.Hierarchy().FindAll<OfficeZone>().size(), 0u);
    EXPECT_EQ(office.Hierarchy().FindFirst<ZoneController>([](const ZoneController&) { return true; }), &desk);
}

// The listener runs in the middle of the system's tick, so the registry loses one zone and gains
// another while its zones are being gone through.
TEST_F(ZonesTest, ZonesRemovedOrMadeDuringATickAreSafe) {
    context.Row("ROOM", 3, {10.0f});
    ZoneController& first = context.Zone("ROOM_01", "ROOM");
    context.Zone("ROOM_02", "ROOM");
    first.Build().LevelUp();
    context.listener.onFinished = [this](ZoneController&) {
        zones.Remove("ROOM_02");
        zones.Create("ROOM_03", "ROOM");
    };
    // Ends the first zone's build, the only one started, so the handler runs once.
    zones.Tick(10.0f);
    EXPECT_EQ(zones.Find("ROOM_02"), nullptr);
    ASSERT_NE(zones.Find("ROOM_03"), nullptr);
    // Results come in the order of registration, with the new zone after the one that stayed.
    EXPECT_EQ(zones.Find([](const ZoneController&) { return true; }),
              (std::vector<ZoneController*>{&first, zones.Find("ROOM_03")}));
    zones.Dispose();
    EXPECT_EQ(zones.Find("ROOM_01"), nullptr);
}

// Taking out the middle zone cuts both links. Its child becomes a root and isn't handed up to the
// grandparent.
TEST_F(ZonesTest, RemovingAZoneTakesItOutOfTheTree) {
    context.Row("ROOM", 3, {10.0f});
    auto [parent, zone, child] = context.Chain("ROOM", {"FLOOR_01", "ROOM_01", "DESK_01"}, {1, 1, 1});
    zones.Remove("ROOM_01");
    EXPECT_TRUE(parent.Hierarchy().Children().empty());
    EXPECT_EQ(child.ParentZone(), nullptr);

    ZoneController& other = context.Zone("ROOM_02", "ROOM", 1);
    parent.Hierarchy().Add(&other);
    // Taking a zone out of the hierarchy only unlinks it; unlike a removal from the system, the
    // zone can still be used afterwards.
    parent.Hierarchy().Remove(&other);
    EXPECT_EQ(other.ParentZone(), nullptr);
    EXPECT_TRUE(parent.Hierarchy().Children().empty());
}

// The row's maximum is 1 and the zone is already there, so LevelUp would refuse. The instant way
// goes to 2 regardless, ignores the ten second duration, and leaves the limit to its caller.
TEST_F(ZonesTest, LevelUpInstantlySkipsTheBuildAndItsEvents) {
    context.Row("ROOM", 1, {10.0f});
    ZoneController& zone = context.Zone("ROOM_01", "ROOM", 1);
    trace.lines.clear();
    zone.Build().LevelUpInstantly();
    EXPECT_EQ(zone.Model().level, 2) << "no maximum check";
    EXPECT_EQ(trace.lines, (Strings{"ROOM_01 ShowLevel 2"}));
}

} // namespace
