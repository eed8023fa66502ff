// The staffed-room menu base, which no menu of the game derives from, through a small subclass over the demo
// firm's archive room as the runner composes it (fixed frame time and seed): its build tab and its rows.

#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Rooms/Staff/EmployeeRoomMenu.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;

// The job every test row runs, when there is one.
const TimedJobs::TimedJobController* runningJob = nullptr;

// Gives every row the same job and no employee, so a test steers all rows through one pointer.
class TestRow : public Platform::Engine::ClonableComponent<TestRow, EmployeeInfoWidgetBase> {
protected:
    // Read at each call, so changing the pointer also affects rows that are already spawned.
    const TimedJobs::TimedJobController* Investigation() const override { return runningJob; }
    const Brovan::Employees::EmployeeController* Employee() const override { return nullptr; }
    std::string SpritePrefix() const override { return "portrait_test_"; }
    void SetDataInternal() override {}
};

// Takes its rows from the room's hierarchy and only records what its build button is asked to
// build.
class TestStaffedRoomMenu : public EmployeeRoomMenu {
public:
    std::vector<Brovan::Zones::BrovanZoneController*> built;

protected:
    std::vector<Brovan::Zones::BrovanZoneController*> GetZonesToSpawn() const override {
        // Before SetData has given the menu a room there is no hierarchy to search, hence the
        // empty list.
        return brovanZoneController ? brovanZoneController->Hierarchy().FindAll<Brovan::Zones::BrovanZoneController>()
                                    : std::vector<Brovan::Zones::BrovanZoneController*>{};
    }
    // Nothing is paid or built here. The cubicle's level stays as it was, and the test raises it
    // by hand.
    void OnBuildButtonClickInternal(Brovan::Zones::BrovanZoneController& cubicle) override {
        built.push_back(&cubicle);
    }
};

// Builds the menu by hand under the game's own menus object, so injection, showing and tapping go
// through the running game.
class EmployeeRoomMenuPlay : public ::testing::Test {
protected:
    void SetUp() override {
        playing = std::make_unique<PlayTest>(PlayTest::Options{.seed = 8});
        // A failed ASSERT leaves SetUp at once and the test body is skipped, so the later steps
        // can rely on a started game.
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
        Platform::Engine::SceneObject* menus = UITree::Find(Play().world(), "Canvas/UI/Menus", true);
        ASSERT_NE(menus, nullptr);
        // The menu's parts, made as a layout would make them.
        auto& root = Play().world().CreateObject("TestStaffedRoomMenu", menus);
        // Hidden until shown, as a menu's layout is.
        root.SetActive(false);
        root.AddComponent<Platform::UI::RectTransform>();
        root.AddComponent<Platform::UI::CanvasGroup>();
        // Returns the new object, so that a caller can add a component to it in the same
        // expression or hang further children below it.
        auto child = [](Platform::Engine::SceneObject& parent, const char* name) -> Platform::Engine::SceneObject& {
            auto& made = parent.world().CreateObject(name, &parent);
            made.AddComponent<Platform::UI::RectTransform>();
            return made;
        };
        auto& content = child(root, "container");
        auto& row = child(root, "rowTemplate");
        // The row's parts are known by these names, and the second test looks them up by the same
        // strings.
        child(row, "numberLabel").AddComponent<Platform::UI::Text>();
        child(row, "timeLabel").AddComponent<Platform::UI::Text>();
        child(row, "progressSlider").AddComponent<Platform::UI::Slider>();
        child(row, "investigatingElements");
        child(row, "unoccupiedElements");
        auto& tab = child(root, "buildTab");
        auto& buildElements = child(tab, "buildElements");
        auto& button = child(buildElements, "buildButton");
        menu = &root.AddComponent<TestStaffedRoomMenu>();
        menu->container = &content;
        menu->rowTemplate = &row.AddComponent<TestRow>();
        menu->buildTab = &tab;
        menu->buildElements = &buildElements;
        menu->buildingElements = &child(tab, "buildingElements");
        auto& timeLeft = child(buildElements, "timeLeftLabel");
        // Placed 300 units off its anchor, apart from the build button, which keeps its default
        // place and is tapped in the first test.
        timeLeft.GetComponent<Platform::UI::RectTransform>()->SetAnchoredPosition({0.0f, 300.0f});
        menu->timeLeftLabel = &timeLeft.AddComponent<Platform::UI::Text>();
        menu->buildButton = &button.AddComponent<BuyButton>();
        button.AddComponent<Platform::UI::Image>();
        // The fields are filled first, then the whole tree is injected, then the menu initialises:
        // its rows are copied from a template that must already be set.
        Platform::DI::SceneInjection::InjectGameObject(*game, root);
        menu->Initialize();
    }
    void TearDown() override {
        // Cleared before the menu is disposed: the job was a local of the test body and is gone by
        // now, so no row may reach it through this pointer.
        runningJob = nullptr;
        // TearDown also runs when SetUp stopped early, and then there is no menu.
        if (menu) menu->Dispose();
    }

    PlayTest& Play() { return *playing; }
    // The id must name a zone of the demo firm: the result of Find is dereferenced directly, and a
    // zone of another class makes the cast throw.
    Brovan::Zones::BrovanZoneController& Zone(const std::string& id) {
        return dynamic_cast<Brovan::Zones::BrovanZoneController&>(
            *game->Resolve<Tamsel::Zones::IZonesSystem>().Find(id));
    }
    void Open(Brovan::Zones::BrovanZoneController& room) {
        // The room is set before the menu is shown, so the first thing shown belongs to it. The
        // run afterwards lets the showing play.
        menu->SetData(room);
        game->Resolve<BrovanUISystem>().ShowMenu(*menu);
        Play().Run(30);
    }
    bool TabShown() { return menu->buildTab->activeSelf(); }

    // Owns the running game. The two raw pointers below refer to objects inside it and are valid
    // only as long as it lives.
    std::unique_ptr<PlayTest> playing;
    Platform::DI::DiContainer* game = nullptr;
    TestStaffedRoomMenu* menu = nullptr;
};

// Takes one cubicle through three states: room not built, room built with the cubicle still to
// build, and both built. The tab shows only in the middle one.
TEST_F(EmployeeRoomMenuPlay, TheBuildTabOffersTheFirstUnbuiltCubicleWhileItCanBeBuilt) {
    auto& room = Zone("ARCHIVE_STORAGE_01");
    auto& cubicle = Zone("ARCHIVE_CUBICLE_01");
    ASSERT_FALSE(room.IsBuilt()) << "the demo's archive is not built yet";
    Open(room);
    ASSERT_TRUE(menu->IsVisible());
    // The cubicle is already chosen here although it cannot be built yet; choosing one and being
    // allowed to build it are separate answers.
    EXPECT_EQ(menu->UnbuiltCubicle(), &cubicle);
    EXPECT_FALSE(menu->CanBuildCubicle()) << "its room is not built";
    EXPECT_FALSE(TabShown());
    ASSERT_EQ(menu->Rows().size(), 1u);
    EXPECT_FALSE(menu->Rows()[0]->gameObject().activeSelf()) << "a row of a zone not built hides";

    // The level is written straight into the model, without a construction, so the menu has to be
    // refreshed by hand.
    room.Model().level = 1;
    menu->Refresh();
    EXPECT_TRUE(menu->CanBuildCubicle());
    ASSERT_TRUE(TabShown());
    EXPECT_TRUE(menu->buildElements->activeSelf());
    EXPECT_FALSE(menu->buildingElements->activeSelf());
    EXPECT_EQ(menu->timeLeftLabel->text, "20s") << "the cubicle's first level's build time";
    // The cubicle stands at level 0, so the offer is for level 1 and must carry that level's
    // price.
    EXPECT_EQ(menu->buildButton->Price(), cubicle.GetBuildMoneyCost(1));
    EXPECT_EQ(UITree::Tap(menu->buildButton->gameObject()).ToString(), "tapped buildButton");
    Play().Run(10);
    // Exactly one entry: the tap reached the handler once, with the offered cubicle.
    EXPECT_EQ(menu->built, std::vector<Brovan::Zones::BrovanZoneController*>{&cubicle});

    cubicle.Model().level = 1;
    menu->Refresh();
    EXPECT_FALSE(TabShown()) << "every zone built: nothing to offer";
    EXPECT_EQ(menu->UnbuiltCubicle(), &cubicle) << "the last one offered is kept";
    EXPECT_TRUE(menu->Rows()[0]->gameObject().activeSelf()) << "its zone is built now";
}

// Follows one row from a running job to none, checking the rounding of the time and the switch
// between its two groups of elements.
TEST_F(EmployeeRoomMenuPlay, ARowsTimeLeftRoundsUpAndItsEndBringsBackTheUnoccupiedLook) {
    auto& room = Zone("PARALEGAL_STORAGE_01");
    ASSERT_TRUE(room.IsBuilt());
    TimedJobs::TimedJobController job(
        std::make_unique<TimedJobs::TimedJobModel>(1, 10.0f, TimedJobs::TimedJobEffects{}), nullptr, nullptr);
    // Of 10 seconds 8.2 have passed, so 1.8 are left. Rounding up gives "2s", where cutting off
    // would give "1s".
    job.Model().timeElapsed = 8.2f;
    // Set before the menu opens, so the rows find the job when they are first filled.
    runningJob = &job;
    Open(room);
    ASSERT_FALSE(menu->Rows().empty());
    EmployeeInfoWidgetBase& row = *menu->Rows()[0];
    Platform::Engine::SceneObject& shown = row.gameObject();
    // Row numbers count from one, although the row's index is 0.
    EXPECT_EQ(shown.FindChild("numberLabel")->GetComponent<Platform::UI::Text>()->text, "1");
    EXPECT_TRUE(shown.FindChild("investigatingElements")->activeSelf());
    EXPECT_FALSE(shown.FindChild("unoccupiedElements")->activeSelf());
    EXPECT_EQ(shown.FindChild("timeLabel")->GetComponent<Platform::UI::Text>()->text, "2s") << "1.8 s left";
    // The boundary: with nothing left, rounding up must not add a second.
    EXPECT_EQ(EmployeeInfoWidgetBase::TimeLeftText(10.0f, 10.0f), "0s");

    runningJob = nullptr;
    // No Refresh is called here. The row has to notice by itself, while the game runs, that its
    // job is gone.
    Play().Run(2);
    EXPECT_FALSE(shown.FindChild("investigatingElements")->activeSelf()) << "the job ended: refreshed";
    EXPECT_TRUE(shown.FindChild("unoccupiedElements")->activeSelf());
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
