/*
 * Tests a menu of three pages switched by a row of tab buttons, on a scene built from JSON text. A
 * tap or a direct call asks the controller for a page; it hides the current one, shows the new one
 * over several frames and reports the selection when done. The pages write their hooks to one
 * shared list and a listener collects the reports, so the tests can check order as well as
 * outcome. The fixture shows page 0 and lets that switch finish before a test begins.
 */
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/TabSubMenusController.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Platform::Engine::SceneObject;
using Strings = std::vector<std::string>;

// A page that writes down its hooks.
class FixturePage : public SubMenu {
public:
    // Hands over to the base class, so the canvasGroup given in the scene text is read for this
    // type too.
    static void DescribeFields(Platform::Fields::Fields<FixturePage>& f) { SubMenu::DescribeFields(f); }
    // The page's name goes in front of the hook, since the three pages write to the same list and
    // the order between pages is what gets tested.
    void PreShow() override { hooks.push_back(name() + " PreShow"); }
    void PostShow() override { hooks.push_back(name() + " PostShow"); }
    void PreHide() override { hooks.push_back(name() + " PreHide"); }
    void PostHide() override { hooks.push_back(name() + " PostHide"); }
    void SubscribeToEvents() override {}
    void UnSubscribeToEvents() override {}
    void Tick(float) override { ++ticks; }
    // Static, so it outlives a test and has to be cleared by the fixture.
    static Strings hooks;
    int ticks = 0;
};
Strings FixturePage::hooks;

// Overrides the one event these tests care about and keeps it as text with the page index at the
// end.
struct SelectionEvents : Tamsel::Brovan::Events::Testing::QuietGameplayEvents {
    void OnSubMenuSelected(std::int32_t index) override {
        heard.push_back("UI/SUBMENU_SELECTED/" + std::to_string(index));
    }
    Strings heard;
};

std::string TabsScene() {
    std::string tabs, pages;
    // Tabs and pages are built in the same loop, so Tab0 belongs to Page0 by position. The tabs
    // sit at x = -200, 0 and 200 and are 180 wide, which leaves gaps of 20 and lets a tap hit a
    // single tab.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        tabs += std::string(i ? ", " : "") + R"({"name": "Tab)" + n + R"(", "components": [{"type": "RectTransform",
            "anchoredPosition": [)" +
                std::to_string(i * 200 - 200) + R"(, 800], "sizeDelta": [180, 80]},
            {"type": "Image"}, {"type": "TabButton"}]})";
        pages += std::string(i ? ", " : "") + R"({"name": "Page)" + n + R"(", "components": [{"type": "RectTransform",
            "sizeDelta": [800, 600]}, {"type": "CanvasGroup"}, {"type": "FixturePage", "canvasGroup": "."}]})";
    }
    // The order of subMenus sets the page indices and has to match the order of the tabs.
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
   "children": [{"name": "Menu", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
       {"type": "TabSubMenusController", "tabButtonsGroup": "./Tabs",
        "subMenus": ["./Pages/Page0", "./Pages/Page1", "./Pages/Page2"]}],
     "children": [
       {"name": "Tabs", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                                       {"type": "BrovanTabButtonsGroup"}], "children": [)" +
           tabs + R"(]},
       {"name": "Pages", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}], "children": [)" +
           pages + "]}]}]}]}";
}

class TabPagesTest : public ::testing::Test {
protected:
    // Registration comes before the read, FixturePage included, as the scene text names it. The
    // listener is bound before the objects are injected, and Initialize is called after that, when
    // the controller has what it was injected with.
    TabPagesTest() {
        FixturePage::hooks.clear();
        Platform::Engine::Screen::Reset();
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        registry.Register<FixturePage>("FixturePage");
        auto read = Platform::SceneData::SceneDataReader::Read(TabsScene(), "Tabs.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        container.Bind<Tamsel::Brovan::Events::IGameplayEventsListener>().FromInstance(events);
        for (SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        tabs = Find("Canvas/Menu")->GetComponent<TabSubMenusController>();
        tabs->Initialize();
        tabs->SetCurrentSubMenu(0, true);
        // Lets the first page finish showing. The hooks it wrote are then cleared, so that a test
        // sees those of its own switches.
        world.Run(30);
        FixturePage::hooks.clear();
    }
    // Runs while the world and the container still exist, as members are destroyed after the
    // destructor's body. The pointer is null if the scene could not be read.
    ~TabPagesTest() override {
        if (tabs) tabs->Dispose();
    }

    SceneObject* Find(std::string_view path) { return Platform::UI::UITree::Find(world, path, true); }
    FixturePage& Page(int i) {
        return *Find("Canvas/Menu/Pages/Page" + std::to_string(i))->GetComponent<FixturePage>();
    }
    // Goes through the simulated input, unlike the tests that call the controller directly.
    std::string Tap(int i) {
        return Platform::UI::UITree::Tap(world, "Canvas/Menu/Tabs/Tab" + std::to_string(i)).ToString();
    }
    Strings Visible() {
        // Collects all visible pages, so two pages shown at the same time would be noticed.
        Strings shown;
        for (int i = 0; i < 3; ++i)
            if (Page(i).IsVisible()) shown.push_back(Page(i).name());
        return shown;
    }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    SelectionEvents events;
    TabSubMenusController* tabs = nullptr;
};

TEST_F(TabPagesTest, ATapHidesThePageThenShowsTheNewOneAndReportsItOnce) {
    // The fixture's constructor cannot stop a test, so a failed scene read is caught here before
    // the pointer is used.
    ASSERT_TRUE(tabs);
    EXPECT_EQ(Visible(), (Strings{"Page0"}));
    EXPECT_EQ(tabs->CurrentIndex(), 0);
    EXPECT_EQ(tabs->TabButtonsGroup()->SelectedIndex(), 0);

    Tap(2);
    // Three frames land in the middle of the hide: the old page no longer takes taps and the
    // selection is not yet reported.
    world.Run(3);
    EXPECT_FALSE(Page(0).canvasGroup->interactable) << "no taps while it hides";
    EXPECT_TRUE(events.heard.empty()) << "reported at the end";
    world.Run(30);
    EXPECT_EQ(Visible(), (Strings{"Page2"}));
    EXPECT_TRUE(Page(2).canvasGroup->interactable);
    EXPECT_EQ(tabs->CurrentIndex(), 2);
    EXPECT_EQ(events.heard, (Strings{"UI/SUBMENU_SELECTED/2"}));
    // The old page is fully hidden before the new one starts to show, so the two do not overlap.
    EXPECT_EQ(FixturePage::hooks, (Strings{"Page0 PreHide", "Page0 PostHide", "Page2 PreShow", "Page2 PostShow"}));

    // The count is 1 although more than 30 frames have run, so stepping the world does not tick
    // the pages; the controller's own Tick does, and for the current page alone.
    tabs->Tick(0.1f);
    EXPECT_EQ(Page(2).ticks, 1) << "the current page ticks";
    EXPECT_EQ(Page(0).ticks, 0);

    Tap(2);
    world.Run(30);
    EXPECT_EQ(events.heard.size(), 1u) << "the selected tab raises nothing";
}

TEST_F(TabPagesTest, ATapMidSwitchCompletesThePreviousSwitchFirst) {
    ASSERT_TRUE(tabs);
    tabs->OnSubMenuSelected(1);
    // Page 1 is not visible yet, as the switch is still busy with page 0.
    world.Run(3);
    EXPECT_FALSE(Page(1).IsVisible());
    // The second request does not discard the first: the switch to 1 is brought to its end within
    // this call, with its report and the new current index, and then the one to 2 begins.
    tabs->OnSubMenuSelected(2);
    EXPECT_EQ(events.heard, (Strings{"UI/SUBMENU_SELECTED/1"})) << "completed at once";
    EXPECT_EQ(tabs->CurrentIndex(), 1);
    world.Run(30);
    EXPECT_EQ(Visible(), (Strings{"Page2"}));
    EXPECT_EQ(events.heard, (Strings{"UI/SUBMENU_SELECTED/1", "UI/SUBMENU_SELECTED/2"}));
}

TEST_F(TabPagesTest, SettingAPageOutsideThePagesChangesNothing) {
    ASSERT_TRUE(tabs);
    // The valid indices are 0 to 2. Both calls leave the current page and its visibility as they
    // were.
    tabs->SetCurrentSubMenu(5, true);
    tabs->SetCurrentSubMenu(-1, true);
    world.Run(30);
    EXPECT_EQ(tabs->CurrentIndex(), 0);
    EXPECT_EQ(Visible(), (Strings{"Page0"}));

    // A valid index set by code moves the tab buttons along with the page, so the two stay in
    // step, but it sends no report.
    tabs->SetCurrentSubMenu(1, true);
    world.Run(30);
    EXPECT_EQ(Visible(), (Strings{"Page1"}));
    EXPECT_EQ(tabs->TabButtonsGroup()->SelectedIndex(), 1);
    EXPECT_TRUE(events.heard.empty()) << "a page set by code is not a selection";
}

} // namespace
