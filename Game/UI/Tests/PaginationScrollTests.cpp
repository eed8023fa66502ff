/*
 * Tests a paged scroll view and its row of dots on a scene built from JSON text. The fixture reads
 * and wakes the scene, then registers itself as the scroll's handler, so selected page numbers
 * collect in a list. The tests act through Refresh, Select or a simulated drag and step the world
 * for changes that take several frames. They then compare the list, the content's alpha, the page
 * centres and the dot colours with what they expect.
 */
#include "Game/UI/Widgets/PaginationScroll.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Platform::UI::UITree;

// Three pages of 600 in a view of 600, side by side, with a row of page dots under them.
std::string PagesScene() {
    std::string pages;
    // The comma is written before a page when i is not 0, so three pages give two commas and the
    // array stays valid JSON.
    for (int i = 0; i < 3; ++i)
        pages +=
            std::string(i ? "," : "") + R"({"name": "Page)" + std::to_string(i) +
            R"(", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image", "sprite": "page"}]})";
    // Content has no width of its own: ContentSizeFitter takes it from the horizontal layout of
    // the pages, and the pivot on the left edge makes it grow to the right. The scene holds a
    // single Dot, the template, so the three dots the tests expect are made at run time.
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "Pages", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image", "sprite": "panel"},
                                      {"type": "RectMask2D"},
                                      {"type": "ScrollRect", "content": "./Content", "horizontal": true, "vertical": false},
                                      {"type": "PaginationScroll", "scrollRect": ".", "contentGroup": "./Content",
                                       "dotTemplate": "./Dots/Dot", "dotColor": [10, 10, 10, 255],
                                       "selectedDotColor": [250, 250, 250, 255]}],
      "children": [
        {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
                                           {"type": "CanvasGroup"},
                                           {"type": "LayoutGroup", "direction": "Horizontal", "childAlignment": "MiddleLeft"},
                                           {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
         "children": [)" +
           pages + R"(]},
        {"name": "Dots", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]},
                                        {"type": "LayoutGroup", "direction": "Horizontal"}],
         "children": [{"name": "Dot", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}, {"type": "Image"}]}]}]}]}]})";
}

class PaginationScrollTest : public ::testing::Test, public IPaginationScrollHandler {
protected:
    // The component types have to be registered before the read, because the scene text refers to
    // them by name. The googletest ASSERT macros cannot be used in a constructor, hence
    // EXPECT_TRUE followed by an early return.
    PaginationScrollTest() {
        Platform::Engine::Screen::Reset();
        Platform::UI::RegisterUIComponents(registry);
        registry.Register<PaginationScroll>("PaginationScroll");
        auto read = Platform::SceneData::SceneDataReader::Read(PagesScene(), "Pages.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        Scroll().SetHandler(this);
    }
    // Screen state is static and outlives the fixture, so it is reset on both sides of a test.
    ~PaginationScrollTest() override { Platform::Engine::Screen::Reset(); }

    void OnScroll(float /*position*/) override {}
    void OnSelect(int index) override { selected.push_back(index); }

    PaginationScroll& Scroll() { return *UITree::Find(world, "Canvas/Pages")->GetComponent<PaginationScroll>(); }
    std::string Page(int i) { return "Canvas/Pages/Content/Page" + std::to_string(i); }
    float Alpha() {
        return UITree::Find(world, "Canvas/Pages/Content")->GetComponent<Platform::UI::CanvasGroup>()->alpha;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    // The shown dots, "o" for the selected one and "." for the others.
    std::string Dots() {
        // Inactive dots are skipped, so the length of the string is the number of dots shown. The
        // red channel tells the two colours of the scene apart: 250 is the selected dot, 10 an
        // ordinary one.
        std::string dots;
        for (const auto& child : UITree::Find(world, "Canvas/Pages/Dots")->children())
            if (child->activeSelf()) dots += child->GetComponent<Platform::UI::Image>()->color.r == 250 ? "o" : ".";
        return dots;
    }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    // Declared after the world, so it is destroyed before it.
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    std::vector<int> selected;
};

TEST_F(PaginationScrollTest, RefreshHidesThePagesThenSelectsTheFirstAndFadesThemIn) {
    // Starting from page 2 makes the later result meaningful: page 0 can only come from Refresh,
    // not from where the scroll already stood.
    Scroll().Select(2);
    selected.clear();
    Scroll().Refresh();
    EXPECT_EQ(Alpha(), 0.0f);
    // Alpha drops to 0 inside Refresh itself, but the selection waits for later frames: not yet
    // after 3, done by 23 along with the fade.
    Run(3);
    EXPECT_TRUE(selected.empty()) << "nothing is selected while the pages are hidden";
    Run(20);
    EXPECT_EQ(selected, std::vector<int>{0});
    EXPECT_EQ(Scroll().CurrentPage(), 0);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Dots(), "o..");

    // Deactivating a page does not touch the dots in this test until Refresh is called, which then
    // leaves two of the three.
    UITree::Find(world, Page(2))->SetActive(false);
    Scroll().Refresh();
    Run(30);
    EXPECT_EQ(Dots(), "o.") << "one dot per page left";
}

TEST_F(PaginationScrollTest, SelectMovesToAPageAndADragSettlesOnTheNextOne) {
    Scroll().Select(2);
    // The valid indices are 0 to 2, so 3 and -1 are the nearest values outside on either side.
    Scroll().Select(3);
    Scroll().Select(-1);
    EXPECT_EQ(selected, std::vector<int>{2}) << "an index outside the pages does nothing";
    EXPECT_NEAR(UITree::CentreOf(*UITree::Find(world, Page(2))).x,
                UITree::CentreOf(*UITree::Find(world, "Canvas/Pages")).x, 1.0f);
    EXPECT_EQ(Dots(), "..o");

    // The page step is measured on screen instead of taken as 600, since the canvas may be scaled.
    // It must be positive, or the drag below would not go to the right.
    const float page =
        UITree::CentreOf(*UITree::Find(world, Page(2))).x - UITree::CentreOf(*UITree::Find(world, Page(1))).x;
    ASSERT_GT(page, 0.0f);
    // Dragging right by 0.3 of a page pulls the content towards the previous page, so the scroll
    // settles on 1, not back on 2. The drag starts on the page's image, yet the parent that holds
    // the ScrollRect is the one reported as dragged.
    EXPECT_EQ(UITree::Drag(world, Page(2), {page * 0.3f, 0.0f}).ToString(), "dragged Pages");
    Run(30);
    EXPECT_EQ(selected, (std::vector<int>{2, 1}));
    EXPECT_NEAR(UITree::CentreOf(*UITree::Find(world, Page(1))).x,
                UITree::CentreOf(*UITree::Find(world, "Canvas/Pages")).x, 1.0f);

    // Without a handler the page still changes; just the notification is dropped.
    Scroll().SetHandler(nullptr);
    Scroll().Select(0);
    EXPECT_EQ(selected, (std::vector<int>{2, 1})) << "a handler gone hears nothing";
    EXPECT_EQ(Scroll().CurrentPage(), 0);
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
