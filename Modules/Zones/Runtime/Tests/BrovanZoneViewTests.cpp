// The zone views: the module's and the game's, over level templates made by the tests.

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "Modules/Zones/Runtime/Tests/ZoneViewFixture.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/IZonesCreationService.h"
#include "packages/zones/Runtime/Secondary/IZonesHierarchyService.h"
#include "packages/zones/Runtime/Secondary/IZonesInSceneService.h"
#include "packages/zones/Runtime/Secondary/ZonesInSceneDefaultService.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/World.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDescriber.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace Tamsel::Zones;
using Platform::Engine::SceneObject;
using Tamsel::Brovan::Zones::BrovanZoneView;
using Tamsel::Brovan::Zones::BrovanZoneViewData;
using Tamsel::Brovan::Zones::SlotView;
using Tamsel::Brovan::Zones::ZoneBuildIndicator;
using Tamsel::Brovan::Zones::Testing::Journal;
using Tamsel::Brovan::Zones::Testing::ZoneViewFixture;

using Strings = std::vector<std::string>;

// Turns a view without an instance into the text "none", so that a level with no template can
// stand in the same table of expected names as the others.
std::string Shown(const ZoneView& view) {
    SceneObject* instance = view.InstanceInScene();
    return instance ? instance->name() : "none";
}

// Runs every case on a plain and a game view side by side. They agree on levels and differ on
// building sites: the plain view loads one shared Room_Building, while the game view puts the
// level into the name, as in Room_03_Building.
TEST(ZoneViewTest, BothViewsLoadTheTemplateOfTheVisualLevelAndTheirBuildingSites) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> visualLevels;
        std::function<void(ZoneView&)> act;
        const char* generic;
        const char* game;
    };
    // Overrides are read from level 1 on: level 2 over [1, 1, 2] takes the second entry, 1. Level
    // 5 lies two past the end of the list and lands two above its last value, 2 + 2 = 4. Room_02
    // is not among the templates, so a lookup off by one entry would show up as "none".
    const std::vector<Case> cases = {
        {"level 0", {}, [](ZoneView& v) { v.ShowLevel(0); }, "Room_00", "Room_00"},
        {"level 3, no overrides", {}, [](ZoneView& v) { v.ShowLevel(3); }, "Room_03", "Room_03"},
        {"level 2 over [1, 1, 2]", {1, 1, 2}, [](ZoneView& v) { v.ShowLevel(2); }, "Room_01", "Room_01"},
        {"level 5 over [1, 1, 2]", {1, 1, 2}, [](ZoneView& v) { v.ShowLevel(5); }, "Room_04", "Room_04"},
        {"building after level 0",
         {},
         [](ZoneView& v) {
             v.ShowLevel(0);
             v.ShowBuilding();
         },
         "Room_Building",
         "Room_00_Building"},
        {"building for level 3",
         {},
         [](ZoneView& v) { v.ShowBuildingForLevel(3); },
         "Room_Building",
         "Room_03_Building"},
        {"a missing level", {}, [](ZoneView& v) { v.ShowLevel(9); }, "none", "none"},
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps the level shown by one case from becoming the starting
        // point of the next, which matters to the building cases since the game view names its
        // site after the level.
        ZoneViewFixture fixture;
        for (const char* name :
             {"Room_00", "Room_01", "Room_03", "Room_04", "Room_Building", "Room_00_Building", "Room_03_Building"})
            fixture.Template(name);
        ZoneView& generic = fixture.View<ZoneView>("Generic");
        BrovanZoneView& game = fixture.View<BrovanZoneView>("Game");
        // The cast gives both pointers the same type; a braced list of a ZoneView* and a
        // BrovanZoneView* would not deduce.
        for (ZoneView* view : {&generic, static_cast<ZoneView*>(&game)}) {
            view->Initialize();
            view->SetVisualOverrides(c.visualLevels);
            Platform::Engine::LogCapture logs;
            c.act(*view);
        }
        EXPECT_EQ(Shown(generic), c.generic) << c.what;
        EXPECT_EQ(Shown(game), c.game) << c.what;
    }
}

TEST(ZoneViewTest, TheSameVisualLevelKeepsItsInstance) {
    ZoneViewFixture fixture;
    fixture.Template("Room_01");
    BrovanZoneView& view = fixture.View<BrovanZoneView>("Room");
    view.Initialize();
    // Levels 1 and 2 both map to visual level 1, so the second ShowLevel has nothing new to load
    // and must leave the instance in place.
    view.SetVisualOverrides({1, 1});
    view.ShowLevel(1);
    SceneObject* first = view.InstanceInScene();
    view.ShowLevel(2);
    EXPECT_EQ(view.InstanceInScene(), first);
    EXPECT_FALSE(first->isDestroyed());
}

// Checks the order that slot indices depend on: the view's own children first, then the slots of
// the level instance, then the seats of the chairs that are out. The plain view goes through the
// same steps but has no chairs.
TEST(ZoneViewTest, SlotsListTheOwnChildrenThenTheInstanceThenTheActiveChairs) {
    ZoneViewFixture fixture;
    fixture.Template("Room_01", 3);
    fixture.Template("Room_00_Building", 1);

    ZoneView& generic = fixture.View<ZoneView>("Generic");
    BrovanZoneView& game = fixture.View<BrovanZoneView>("Game");
    for (ZoneView* view : {&generic, static_cast<ZoneView*>(&game)}) {
        for (const char* own : {"Own_A", "Own_B"})
            fixture.world.CreateObject(own, &view->gameObject()).AddComponent<SlotView>();
    }
    SceneObject& chairs = fixture.world.CreateObject("Chairs", &game.gameObject());
    game.chairsParent = &chairs;
    for (int i = 0; i < 3; ++i) {
        SceneObject& chair = fixture.world.CreateObject("Chair_" + std::to_string(i), &chairs);
        // The slot sits on a child of the chair, not on the chair itself, so a seat has to be
        // found below the object that is switched on and off.
        fixture.world.CreateObject("Seat_" + std::to_string(i), &chair).AddComponent<SlotView>();
        game.chairs.emplace_back(&chair);
    }

    const Strings level1{"Own_A", "Own_B", "Room_01_Slot0", "Room_01_Slot1", "Room_01_Slot2"};
    for (ZoneView* view : {&generic, static_cast<ZoneView*>(&game)}) {
        view->Initialize();
        // The chairs already exist under the game view at this point, yet their seats are not
        // listed before UpdateChairs brings them out.
        EXPECT_EQ(ZoneViewFixture::SlotNames(*view), (Strings{"Own_A", "Own_B"}));
        // The game view's site takes its name from the level shown, Room_00_Building with one
        // slot. Going on to level 1 must leave no trace of that slot in the list.
        view->ShowLevel(0);
        view->ShowBuilding();
        view->ShowLevel(1);
        EXPECT_EQ(ZoneViewFixture::SlotNames(*view), level1) << "the building site's slot went with it";
    }
    // A refresh rebuilds the list rather than adding to it, so the same five names come back
    // without duplicates.
    generic.RefreshSlots();
    EXPECT_EQ(ZoneViewFixture::SlotNames(generic), level1);

    // Bringing chairs out extends the list at once, from five names to seven. Putting one away
    // does not shorten it: the seven stay until RefreshSlots, which then drops Seat_1 and leaves
    // six. Callers that lower the count must refresh before relying on the list.
    game.UpdateChairs(2);
    Strings withChairs = level1;
    withChairs.insert(withChairs.end(), {"Seat_0", "Seat_1"});
    EXPECT_EQ(ZoneViewFixture::SlotNames(game), withChairs);
    game.UpdateChairs(1);
    EXPECT_EQ(ZoneViewFixture::SlotNames(game), withChairs) << "a chair put away stays listed until a refresh";
    game.RefreshSlots();
    withChairs.pop_back();
    EXPECT_EQ(ZoneViewFixture::SlotNames(game), withChairs);
}

TEST(ZoneViewTest, UpdateChairsSwitchesTheChairsByTheirCount) {
    ZoneViewFixture fixture;
    BrovanZoneView& view = fixture.View<BrovanZoneView>("Room");
    SceneObject& parent = fixture.world.CreateObject("Chairs", &view.gameObject());
    view.chairsParent = &parent;
    for (int i = 0; i < 6; ++i)
        view.chairs.emplace_back(&fixture.world.CreateObject("Chair_" + std::to_string(i), &parent));
    view.Initialize();
    // Counts by each chair's own switch, not by whether its parents are active, so it measures
    // just what UpdateChairs changed.
    auto active = [&view] {
        int count = 0;
        for (const auto& chair : view.chairs) count += chair->activeSelf() ? 1 : 0;
        return count;
    };
    view.UpdateChairs(0);
    EXPECT_EQ(active(), 0);
    // A count above the number of chairs is capped: ten asked for, six there, six active.
    view.UpdateChairs(10);
    EXPECT_EQ(active(), 6);
    view.UpdateChairs(4);
    EXPECT_EQ(active(), 4);
    // Index 4 is the first chair past a count of four, so it has to be off.
    EXPECT_FALSE(view.chairs[4]->activeSelf());

    BrovanZoneView& bare = fixture.View<BrovanZoneView>("Bare");
    // The copied list refers to the same chair objects as the first view, so a change made through
    // the second view would show in active(), which counts through the first. Without
    // chairsParent, even a count of 0 changes nothing.
    bare.chairs = view.chairs;
    bare.UpdateChairs(0);
    EXPECT_EQ(active(), 4) << "chairs without their parent are left alone";
}

TEST(ZoneViewTest, TheParentViewIsTheNearestZoneViewAbove) {
    ZoneViewFixture fixture;
    BrovanZoneView& floor = fixture.View<BrovanZoneView>("Floor");
    // The corridor carries no view, so the search from the room has to pass over it to reach the
    // floor.
    SceneObject& corridor = fixture.world.CreateObject("Corridor", &floor.gameObject());
    ZoneView& room = fixture.View<ZoneView>("Room", &corridor);
    BrovanZoneView& desk = fixture.View<BrovanZoneView>("Desk", &room.gameObject());
    for (ZoneView* view : {static_cast<ZoneView*>(&floor), &room, static_cast<ZoneView*>(&desk)}) view->Initialize();
    EXPECT_EQ(floor.ParentZoneView(), nullptr);
    EXPECT_EQ(room.ParentZoneView(), &floor) << "through a plain object";
    // The nearest view wins over the topmost one, and a plain view between two game views counts
    // as a parent like the others.
    EXPECT_EQ(desk.ParentZoneView(), &room);
}

// Follows the state machine on the level instance through the journal. The game view starts it
// when the level becomes visible and leaves it alone while it stays visible, so the repeated
// ShowLevel and the Show that follows add no entries.
TEST(ZoneViewTest, TheGameViewInitialisesTheInstanceMachineOncePerShow) {
    ZoneViewFixture fixture;
    fixture.Template("Room_01", 0, true);
    fixture.Template("Room_02", 0, true);
    BrovanZoneView& view = fixture.View<BrovanZoneView>("Room");
    view.Initialize();

    view.ShowLevel(1);
    view.ShowLevel(1);
    view.Show();
    EXPECT_EQ(*fixture.journal, (Journal{"Room_01 fsm Initialize", "Room_01 fsm Enable"}));
    // Hiding ends that visible period, so the next Show starts the same machine again. This is
    // where the second Initialize and Enable pair for Room_01 in the later comparison comes from.
    view.Hide();
    EXPECT_FALSE(view.InstanceInScene()->activeSelf());
    EXPECT_TRUE(view.gameObject().activeSelf()) << "the game view hides its level, not itself";
    view.Show();
    EXPECT_TRUE(view.InstanceInScene()->activeSelf());
    view.ShowLevel(2);
    EXPECT_EQ(*fixture.journal, (Journal{"Room_01 fsm Initialize", "Room_01 fsm Enable", "Room_01 fsm Initialize",
                                         "Room_01 fsm Enable", "Room_02 fsm Initialize", "Room_02 fsm Enable"}));

    // Ticks and the two usage events are passed on to the machine of the instance now shown.
    // Room_01's machine, replaced by level 2, must not hear them.
    fixture.journal->clear();
    view.Tick(0.1f);
    view.OnStartUsing();
    view.OnFinishUsing();
    EXPECT_EQ(*fixture.journal,
              (Journal{"Room_02 fsm Tick", "Room_02 fsm USING_STARTED", "Room_02 fsm USING_FINISHED"}));

    fixture.journal->clear();
    // Hide comes before Show because, as above, that pair would restart the machine on an active
    // view. With the view's own object switched off it must leave the journal empty.
    view.gameObject().SetActive(false);
    view.Hide();
    view.Show();
    EXPECT_TRUE(fixture.journal->empty()) << "not while the view is inactive";
}

TEST(ZoneViewTest, TheGenericViewInitialisesTheMachineOnEveryShowLevelAndHidesItself) {
    ZoneViewFixture fixture;
    fixture.Template("Room_01", 0, true);
    ZoneView& view = fixture.View<ZoneView>("Room");
    view.Initialize();
    view.ShowLevel(1);
    // Unlike the game view, the plain view restarts the machine even when the level shown does not
    // change, so two calls give two Initialize and Enable pairs.
    view.ShowLevel(1);
    EXPECT_EQ(*fixture.journal, (Journal{"Room_01 fsm Initialize", "Room_01 fsm Enable", "Room_01 fsm Initialize",
                                         "Room_01 fsm Enable"}));
    // The plain view switches off its own object, where the game view switches off the level
    // instance beneath it.
    view.Hide();
    EXPECT_FALSE(view.gameObject().activeSelf());
    view.Show();
    EXPECT_TRUE(view.gameObject().activeSelf());
}

// Fixes the life cycle of a scheduled element: Initialize before Register when its level appears,
// Unregister before Dispose when it goes. The old level's element is finished with before the new
// one starts, so the two are never registered together.
TEST(ZoneViewTest, ScheduledElementsAreRegisteredWithTheirLevelAndUnregisteredBeforeTheNext) {
    ZoneViewFixture fixture;
    fixture.Template("Room_01", 0, false, true);
    fixture.Template("Room_02", 0, false, true);
    ZoneView& generic = fixture.View<ZoneView>("Generic");
    BrovanZoneView& game = fixture.View<BrovanZoneView>("Game");
    for (ZoneView* view : {&generic, static_cast<ZoneView*>(&game)}) {
        // Both views write to the fixture's one journal, so it is emptied before each view's turn.
        fixture.journal->clear();
        view->Initialize();
        view->ShowLevel(1);
        view->ShowLevel(2);
        EXPECT_EQ(*fixture.journal,
                  (Journal{"Room_01 lamp Initialize", "Room_01 lamp Register", "Room_01 lamp Unregister",
                           "Room_01 lamp Dispose", "Room_02 lamp Initialize", "Room_02 lamp Register"}))
            << view->id;
    }
}

TEST(ZoneViewTest, PlaceholderAndHighlightChangeEveryMaterialButTheShadows) {
    ZoneViewFixture fixture;
    // Both templates share these two material objects, and the Floor_shadow one must come through
    // every change below untouched.
    auto wall = std::make_shared<Platform::Engine::Material>("Wall");
    auto shadow = std::make_shared<Platform::Engine::Material>("Floor_shadow");
    for (const char* name : {"Room_00", "Room_01"}) {
        SceneObject& root = fixture.Template(name);
        root.AddComponent<Platform::Engine::Renderer>(wall);
        fixture.world.CreateObject("Shadow", &root).AddComponent<Platform::Engine::Renderer>(shadow);
    }
    BrovanZoneView& view = fixture.View<BrovanZoneView>("Room");
    view.placeholderMaterial = std::make_shared<Platform::Engine::Material>("Ghost");
    view.highlightMaterial = std::make_shared<Platform::Engine::Material>("Glow");
    view.Initialize();
    view.ShowSelectionHighlight(); // nothing shown yet: nothing to change

    // Lists the material names with the root's renderer first and the Shadow child's second, which
    // is why each expected pair ends in Floor_shadow.
    auto looks = [&view] {
        Strings names;
        for (auto* renderer : view.InstanceInScene()->GetComponentsInChildren<Platform::Engine::Renderer>())
            names.push_back(renderer->sharedMaterial->name());
        return names;
    };
    // The placeholder shows level 1, the look of the room once built, in the ghost material; no
    // ShowLevel call has come before it.
    view.ShowPlaceholder();
    EXPECT_EQ(Shown(view), "Room_01");
    EXPECT_EQ(looks(), (Strings{"Ghost", "Floor_shadow"}));
    view.ShowSelectionHighlight();
    EXPECT_EQ(looks(), (Strings{"Glow", "Floor_shadow"}));
    // Ending the highlight puts back the template's own Wall, not the Ghost that was showing when
    // the highlight began. Code that wants the placeholder look afterwards has to ask for it
    // again.
    view.HideSelectionHighlight();
    EXPECT_EQ(looks(), (Strings{"Wall", "Floor_shadow"}));
    view.HidePlaceholder();
    EXPECT_EQ(Shown(view), "Room_00");
}

// References set on a template point at the template's own objects. In the instance they must
// point at the matching copies, or hiding a marker in one room would alter the template that
// further rooms are made from.
TEST(ZoneViewTest, TheViewDataOfACopyPointsIntoTheCopy) {
    ZoneViewFixture fixture;
    SceneObject& level = fixture.Template("Room_01");
    // The marker sits two steps below the root, under Pivots, so the references are also checked
    // below the root's direct children.
    SceneObject& marker = fixture.world.CreateObject("Marker", &fixture.world.CreateObject("Pivots", &level));
    SceneObject& trolley = fixture.world.CreateObject("Trolley", &level);
    auto& data = level.AddComponent<BrovanZoneViewData>();
    data.BuildIndicator = &marker.AddComponent<ZoneBuildIndicator>();
    data.Trolley = &trolley;
    fixture.Template("Room_02");

    BrovanZoneView& view = fixture.View<BrovanZoneView>("Room");
    view.Initialize();
    view.ShowLevel(1);
    BrovanZoneViewData* shown = view.ViewData();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->BuildIndicator.Get(), nullptr);
    EXPECT_TRUE(shown->BuildIndicator->gameObject().IsChildOf(*view.InstanceInScene()));
    EXPECT_EQ(shown->BuildIndicator->gameObject().name(), "Marker");
    EXPECT_TRUE(shown->Trolley->IsChildOf(*view.InstanceInScene()));
    // Hiding through the instance's data must switch off the copied marker and leave the original
    // active.
    shown->BuildIndicator->Hide();
    EXPECT_FALSE(shown->BuildIndicator->gameObject().activeSelf());
    EXPECT_TRUE(marker.activeSelf()) << "the template's marker is untouched";

    view.ShowLevel(2);
    fixture.world.Step();
    // The pointer in shown belongs to the replaced Room_01 instance, so the view is asked again
    // instead of reading through it.
    EXPECT_EQ(view.ViewData(), nullptr) << "a level without data";
}

TEST(ZoneViewTest, AuthoringCommands) {
    ZoneViewFixture fixture;
    fixture.Template("Room_01");
    fixture.Template("Room_02");
    BrovanZoneView& view = fixture.View<BrovanZoneView>("Room");
    // The prefix follows from the folder: Zones/Room gives "Room_", and a folder in which the test
    // has put no templates gives an empty one.
    view.OnTemplateFolderPathChanged("Zones/Room");
    EXPECT_EQ(view.templatePrefix, "Room_");
    view.OnTemplateFolderPathChanged("Zones/Nothing");
    EXPECT_EQ(view.templatePrefix, "");

    // The zoom point is switched on twice to show that a repeated request makes no second object:
    // two children in total, the zoom point and the queue. Switching both off removes the objects
    // again.
    view.OnHasZoomPointChanged(true);
    view.OnHasZoomPointChanged(true);
    view.OnHasQueueChanged(true);
    ASSERT_NE(view.zoomPoint.Get(), nullptr);
    EXPECT_FLOAT_EQ(view.zoomPoint->zoom(), 0.5f);
    EXPECT_EQ(view.gameObject().children().size(), 2u) << "one zoom point, one queue";
    EXPECT_NE(view.queueView.Get(), nullptr);
    view.OnHasZoomPointChanged(false);
    view.OnHasQueueChanged(false);
    EXPECT_EQ(view.gameObject().children().size(), 0u);

    ZoneView& preview = fixture.View<ZoneView>("Preview");
    // The suffix is joined to the view's prefix, "Room_" + "02", and the template of that name is
    // placed under the view as a preview.
    preview.test_suffix = "02";
    preview.Inspector_LoadTemplate();
    ASSERT_EQ(preview.gameObject().children().size(), 1u);
    EXPECT_EQ(preview.gameObject().children()[0]->name(), "Room_02");

    SceneObject& east = fixture.world.CreateObject("East");
    SceneObject& west = fixture.world.CreateObject("West");
    ZoneView& b = fixture.View<ZoneView>("Office", &west);
    ZoneView& a = fixture.View<ZoneView>("Office", &east);
    ZoneView& other = fixture.View<ZoneView>("Archive");
    other.templateId = "ARCHIVE";
    // Numbers the views that share the caller's template id. They are ordered by object name, then
    // by where they hang: the Office under East gets 1 and the one under West gets 2, though
    // West's was created first, then Preview 3 and Room 4. Archive has another template id and
    // keeps its own id.
    a.Inspector_GenerateIds();
    EXPECT_EQ(a.id, "ROOM_1");
    EXPECT_EQ(b.id, "ROOM_2");
    EXPECT_EQ(preview.id, "ROOM_3");
    EXPECT_EQ(view.id, "ROOM_4");
    EXPECT_EQ(other.id, "Archive");
}

// A room as the game authors it, described after ShowLevel(2) with the visual levels [1, 2].
TEST(ZoneViewTest, TheDumpOfAGameViewMatchesItsStoredText) {
    // The description is written with the component types known to this registry, so the engine's
    // and the zones' types are both registered first.
    Platform::SceneData::ComponentRegistry registry;
    Platform::SceneData::RegisterEngineComponents(registry);
    Tamsel::Brovan::Zones::RegisterZonesComponents(registry);
    ZoneViewFixture fixture;
    SceneObject& level = fixture.Template("Room_02", 2);
    level.AddComponent<Platform::Engine::Renderer>(std::make_shared<Platform::Engine::Material>("Wall"));
    SceneObject& marker = fixture.world.CreateObject("BuildMarker", &level);
    marker.transform().localPosition = glm::vec3(0.0f, 2.0f, 0.0f);
    level.AddComponent<BrovanZoneViewData>().BuildIndicator = &marker.AddComponent<ZoneBuildIndicator>();

    BrovanZoneView& view = fixture.View<BrovanZoneView>("Office");
    view.gameObject().SetLayer(8);
    view.gameObject().transform().localPosition = glm::vec3(4.0f, 0.0f, -2.0f);
    view.id = "OFFICE_01";
    view.templateId = "OFFICE";
    view.initialLevel = 1;
    view.OnHasZoomPointChanged(true);
    SceneObject& chairs = fixture.world.CreateObject("Chairs", &view.gameObject());
    view.chairsParent = &chairs;
    for (int i = 0; i < 2; ++i) {
        SceneObject& chair = fixture.world.CreateObject("Chair_0" + std::to_string(i), &chairs);
        chair.AddComponent<SlotView>()._slotType = Tamsel::Brovan::Zones::eSlotType::Client;
        view.chairs.emplace_back(&chair);
    }
    view.Initialize();
    // With [1, 2], level 2 takes the second entry and so loads Room_02, the one template made
    // here. One chair of two is out, so the text covers a chair in each state.
    view.SetVisualOverrides({1, 2});
    view.UpdateChairs(1);
    view.ShowLevel(2);
    fixture.world.Step();

    const char* source = std::getenv("BROVAN_SOURCE_DIR"); // tests run from the source folder otherwise
    const std::string stored = std::string(source ? source : ".") + "/Modules/Zones/Runtime/Tests/OfficeViewDump.txt";
    std::ifstream file(stored);
    std::stringstream expected;
    // If the file cannot be opened the expected text stays empty and the comparison fails. A
    // deliberate change to what the description prints has to be made in the stored text too.
    expected << file.rdbuf();
    EXPECT_EQ(Platform::SceneData::SceneDescriber::Describe(view.gameObject(), registry), expected.str());
}

// A room over the game's view: level templates whose seats carry slot types, waiting chairs, and a generic zone
// bound to the view (its slots re-linked by index at each refresh).
struct SeatedRoom {
    using eSlotType = Tamsel::Brovan::Zones::eSlotType;

    // Sets up the chairs, initialises the view and creates the zone, but does not bind the two. A
    // test first adds its level templates and sets the model's level, then calls BindView itself.
    SeatedRoom() {
        context.Row("ROOM", 3, {});
        SceneObject& chairs = fixture.world.CreateObject("Chairs", &view.gameObject());
        view.chairsParent = &chairs;
        for (int i = 0; i < 2; ++i) {
            SceneObject& chair = fixture.world.CreateObject("Chair_" + std::to_string(i), &chairs);
            fixture.world.CreateObject("Seat_" + std::to_string(i), &chair).AddComponent<SlotView>()._slotType =
                eSlotType::Chair;
            view.chairs.emplace_back(&chair);
        }
        view.Initialize();
        zone = context.zones().Create("ROOM_01", "ROOM");
    }
    // A level template with seats of those types, named "<template>_<type number>_<position>".
    void Level(const std::string& name, const std::vector<eSlotType>& seats) {
        // With Lawyer being 2, the first seat of Room_01 is named "Room_01_2_0" if it is a
        // lawyer's. The type can thus be read straight from the expected lists.
        SceneObject& root = *fixture.templates.Create("Zones/Room/" + name);
        for (std::size_t i = 0; i < seats.size(); ++i)
            fixture.world
                .CreateObject(name + "_" + std::to_string(static_cast<int>(seats[i])) + "_" + std::to_string(i), &root)
                .AddComponent<SlotView>()
                ._slotType = seats[i];
    }
    // The zone at that level, its chairs out, its slots refreshed.
    void ShowLevel(std::int32_t level) {
        // The order matters: the model's level decides which template is shown, and the refresh
        // comes last so that it links the slots to the new seats and to both chairs.
        zone->Model().level = level;
        zone->ShowViewCurrentLevel();
        view.UpdateChairs(2);
        zone->RefreshZoneLogic();
    }
    // "<object of the slot's view> <person>" per slot, in index order ("-" for no view).
    Strings Seats() const {
        Strings seats;
        for (const SlotController* slot : zone->Slots().Slots()) {
            // The slot's view is an interface, so the cast reaches the component behind it to get
            // the object's name. A slot without a view gives null here and prints "-"; a free slot
            // prints -1 as its person.
            const auto* component = dynamic_cast<const Platform::Engine::Component*>(slot->View());
            seats.push_back((component ? component->gameObject().name() : "-") + " " +
                            std::to_string(slot->PersonId()));
        }
        return seats;
    }

    // The fixture must stay declared before the view, which is created from it. Members are
    // destroyed in reverse order, so the context goes before the fixture that holds the views'
    // world.
    ZoneViewFixture fixture;
    Testing::ZonesTestContext context;
    BrovanZoneView& view = fixture.View<BrovanZoneView>("ROOM_01");
    ZoneController* zone = nullptr;
};

// A level-up replaces the level template's seats in their own places, so that the desk and the chairs keep
// their indices; a held slot whose index comes to name a seat of another type is let go, logged.
TEST(ZoneViewTest, ALevelUpPutsTheNewSeatsInTheOldOnesPlaces) {
    using eSlotType = SeatedRoom::eSlotType;
    SeatedRoom room;
    room.Level("Room_01", {eSlotType::Lawyer, eSlotType::Client});
    room.Level("Room_02", {eSlotType::Lawyer, eSlotType::Client, eSlotType::Lawyer});
    room.Level("Room_03", {eSlotType::Client, eSlotType::Lawyer});
    room.zone->Model().level = 1;
    room.zone->BindView(room.view);
    room.ShowLevel(1);
    // Person 7 takes the lawyer's desk at index 0 and person 8 the first chair at index 2, after
    // the template's two seats.
    room.zone->Slots().FindSlot(0)->Associate(7);
    room.zone->Slots().FindSlot(2)->Associate(8);
    ASSERT_EQ(room.Seats(), (Strings{"Room_01_2_0 7", "Room_01_1_1 -1", "Seat_0 8", "Seat_1 -1"}));

    // The first two new seats go into places 0 and 1, the chairs stay at 2 and 3, and the third
    // seat is appended at 4. Simply listing the template's seats first would have moved the chairs
    // to 3 and 4 and put person 8 on the wrong seat.
    room.ShowLevel(2);
    EXPECT_EQ(room.Seats(), (Strings{"Room_02_2_0 7", "Room_02_1_1 -1", "Seat_0 8", "Seat_1 -1", "Room_02_2_2 -1"}))
        << "the lawyer keeps the desk, the client the chair; the extra desk comes last";

    Platform::Engine::LogCapture logs;
    // Index 0 turns from Lawyer (2) into Client (1), so person 7 is released with a warning. Index
    // 1 changes type too, but nobody holds it. Person 8 keeps the chair, and the fifth slot goes
    // because level 3 has two seats of its own.
    room.ShowLevel(3);
    EXPECT_EQ(room.Seats(), (Strings{"Room_03_1_0 -1", "Room_03_2_1 -1", "Seat_0 8", "Seat_1 -1"}));
    EXPECT_TRUE(logs.Contains("Slot 0 of the zone ROOM_01 now names a slot view of type 1, not 2",
                              Platform::Engine::LogType::Warning));
}

// Slot views go with the level template that held them or with the city's views, while the zone lives on: the
// zone stepped reads none of them, and its next refresh binds the seats now shown.
TEST(ZoneViewTest, AZoneStepsOverSlotViewsThatWentWithTheirTemplateOrTheirScene) {
    using eSlotType = SeatedRoom::eSlotType;
    // One way of taking the slot views away, the seats expected after the next refresh, and
    // whether the person at slot 0 can still start using it before that refresh.
    struct Case {
        const char* name;
        std::function<void(SeatedRoom&)> act;
        Strings afterRefresh;
        bool deskKept = true;
    };
    // In the first two cases the view changes behind the zone's back, and the refresh cuts five
    // slots to the four now shown. At level 0 slot 0 becomes a chair, so person 7 is let go. With
    // the city unloaded there are no seats to bind, so the five slots stay, without views, and
    // person 7 is kept.
    const std::vector<Case> cases = {
        {"the placeholder shown over the level",
         [](SeatedRoom& room) { room.view.ShowPlaceholder(); },
         {"Room_01_2_0 7", "Room_01_1_1 -1", "Seat_0 -1", "Seat_1 -1"}},
        {"a lower level shown",
         [](SeatedRoom& room) { room.view.ShowLevel(1); },
         {"Room_01_2_0 7", "Room_01_1_1 -1", "Seat_0 -1", "Seat_1 -1"}},
        {"an unbuilt zone's level 0", [](SeatedRoom& room) { room.ShowLevel(0); }, {"Seat_0 -1", "Seat_1 -1"}, false},
        {"the city unloaded",
         [](SeatedRoom& room) { room.fixture.world.Destroy(room.view.gameObject()); },
         {"- 7", "- -1", "- -1", "- -1", "- -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatedRoom room;
        room.Level("Room_00", {});
        room.Level("Room_01", {eSlotType::Lawyer, eSlotType::Client});
        room.Level("Room_02", {eSlotType::Lawyer, eSlotType::Client, eSlotType::Lawyer});
        room.zone->Model().level = 2;
        room.zone->BindView(room.view);
        room.ShowLevel(2);
        room.zone->Slots().FindSlot(0)->Associate(7);
        // Being assigned is followed by arriving, so that person 7 is in place when CanStartUsing
        // is asked below.
        room.zone->Slots().FindSlot(0)->OnPersonReachesSlot();
        Platform::Engine::LogCapture logs;
        c.act(room);
        room.fixture.world.Step();

        // The tick comes before the refresh on purpose: this is the moment when slots may still be
        // linked to views that have gone.
        room.zone->Tick(1.0f);
        for (const SlotController* slot : room.zone->Slots().Slots()) {
            if (slot->View()) continue;
            // A slot whose view has gone reports type 0 instead of asking the view. That is also
            // the number of Worker, so 0 alone does not tell the two apart.
            EXPECT_EQ(slot->Type(), 0);
        }
        EXPECT_EQ(room.zone->Slots().FindSlot(0)->CanStartUsing(), c.deskKept);
        room.zone->RefreshZoneLogic();
        EXPECT_EQ(room.Seats(), c.afterRefresh);
        // Unbinding and disposing run in each case, including the one whose view object has
        // already been destroyed.
        room.zone->UnbindView();
        room.zone->Dispose();
    }
}

// The views of a scene made into zones by the module's default services.
TEST(ZoneViewTest, TheViewsOfTheSceneBecomeZonesUnderTheNearestZoneViewAbove) {
    // The world is declared before the context because the service bound below keeps a reference
    // to it and has to be destroyed first.
    Platform::Engine::World world;
    Testing::ZonesTestContext context([&world](Platform::DI::DiContainer& c) {
        c.Bind<IZonesInSceneService>().FromMethod(
            [&world](Platform::DI::DiContainer&) { return std::make_unique<ZonesInSceneDefaultService>(world); });
    });
    context.Row("ROOM", 2, {});
    // The return type is spelled out so that the lambda returns the object itself by reference;
    // without it the object would be returned by value.
    auto place = [&world](const std::string& id, SceneObject* parent) -> SceneObject& {
        SceneObject& object = world.CreateObject(id, parent);
        auto& view = object.AddComponent<BrovanZoneView>();
        view.id = id;
        view.templateId = "ROOM";
        return object;
    };
    SceneObject& floor = place("FLOOR_01", nullptr);
    SceneObject& corridor = world.CreateObject("Corridor", &floor);
    place("ROOM_01", &corridor);
    place("CLOSED_01", &floor).SetActive(false);
    world.CreateObject("Generic", &floor).AddComponent<ZoneView>().id = "";

    Platform::Engine::LogCapture logs;
    // Zones are created for the views first and linked afterwards, since a parent can be assigned
    // only once both zones exist. ROOM_01 hangs under a plain corridor, so its parent zone has to
    // be FLOOR_01.
    context.container.Resolve<IZonesCreationService>().Create();
    context.container.Resolve<IZonesHierarchyService>().ResolveHierarchy();

    IZonesSystem& zones = context.zones();
    ASSERT_NE(zones.Find("FLOOR_01"), nullptr);
    ASSERT_NE(zones.Find("ROOM_01"), nullptr);
    EXPECT_EQ(zones.Find("CLOSED_01"), nullptr) << "inactive views are not found";
    EXPECT_EQ(zones.Find("ROOM_01")->ParentZone(), zones.Find("FLOOR_01"));
    EXPECT_TRUE(logs.Contains("Failed to create controller for zone view ")) << "the generic view is found too";
}

} // namespace
