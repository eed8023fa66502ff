/*
 * Checks where layout puts elements, by comparing their boxes on the screen with values worked out
 * by hand. Boxes are written as left, bottom, width and height, with y growing upwards. The tests
 * go from single elements placed by anchors, through lists, grids and fitted contents, to scaling
 * for different screens and the drawing order of nested canvases. Boxes are read straight after a
 * change, without stepping the world, so the layout has to be up to date whenever it is asked for.
 */
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::UI;
using Platform::Engine::Rect;
using Platform::Engine::Screen;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

// Writes a box in whole units. The cast cuts towards zero, so half a unit is added away from zero
// first: 66.67 becomes 67 and -2.5 becomes -3.
std::string Text(const Rect& r) {
    auto n = [](float v) { return std::to_string(static_cast<int>(v + (v < 0 ? -0.5f : 0.5f))); };
    return "[" + n(r.x) + " " + n(r.y) + " " + n(r.width) + " " + n(r.height) + "]";
}

// A root canvas on the default screen (1080 x 1920, one canvas unit a pixel) with a panel of 400 x 300 at its
// centre, whose box is [340 810 400 300] on the screen.
class LayoutTest : public ::testing::Test {
protected:
    // The resolution is shared by the whole process, so it is reset before each test and again
    // after it. Otherwise the sizes set by the scaler test would reach the tests that follow.
    LayoutTest() {
        Screen::Reset();
        canvas.AddComponent<Canvas>();
        panelRect.SetSizeDelta({400.0f, 300.0f});
    }
    ~LayoutTest() override { Screen::Reset(); }

    // The new element keeps its default placement, 100 x 100 about the centre of its parent, until
    // the test changes it.
    RectTransform& Element(const std::string& name, SceneObject& parent) {
        return world.CreateObject(name, &parent).AddComponent<RectTransform>();
    }

    // The order of these members matters: each reference is set from the ones above it, and the
    // world that owns the objects has to exist first.
    World world;
    SceneObject& canvas = world.CreateObject("Canvas");
    SceneObject& panel = world.CreateObject("Panel", &canvas);
    RectTransform& panelRect = panel.AddComponent<RectTransform>();
};

// Works through the placement rules with the panel as parent. Its corners are (340, 810) and (740,
// 1110), and its centre is (540, 960).
TEST_F(LayoutTest, AnElementSitsByItsAnchorsPivotAndPositionInItsParentsBox) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        float scale;
        const char* expected;
    };
    // For the second case, the centre (540, 960) moved by (10, 20) puts the pivot at (550, 980),
    // and half of 100 x 50 taken off gives (500, 955). For the third, the corner (740, 1110) moved
    // by (-5, -5) is the element's own top right, so its box starts at (655, 1065). Where the
    // anchors are apart, the size delta is added to their span: 400 - 20 = 380.
    const std::vector<Case> cases = {
        {"stretched, 10 in from each edge", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, 1, "[350 820 380 280]"},
        {"centred and moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, 1, "[500 955 100 50]"},
        {"top-right corner by its top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {80, 40}, 1, "[655 1065 80 40]"},
        {"bottom-left corner by its bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {80, 40}, 1, "[345 815 80 40]"},
        {"a strip along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, 1, "[340 1050 400 60]"},
        {"halved about its pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, 0.5f, "[540 960 50 50]"},
    };
    for (const Case& c : cases) {
        RectTransform& rect = Element(c.what, panel);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.sizeDelta);
        rect.transform().localScale = glm::vec3(c.scale);
        EXPECT_EQ(Text(rect.worldRect()), c.expected) << c.what;
    }

    // A plain object stretches over its parent; its children place themselves in that box.
    SceneObject& plain = world.CreateObject("Plain", &panel);
    RectTransform& inner = Element("Inner", plain);
    // Both anchors lie at the bottom-right corner, (740, 810). The pivot is still the centre, so a
    // box of 20 x 20 starts 10 to the left and 10 below.
    inner.SetAnchors({1, 0}, {1, 0});
    inner.SetSizeDelta({20, 20});
    EXPECT_EQ(Text(inner.worldRect()), "[730 800 20 20]");

    // Offsets move one corner each; the size follows the anchors' span.
    RectTransform& framed = Element("Framed", panel);
    framed.SetAnchors({0, 0}, {1, 1});
    // The lower corner moves to (350, 830) and the upper one to (710, 1070), which leaves 360 x
    // 240.
    framed.SetOffsetMin({10, 20});
    framed.SetOffsetMax({-30, -40});
    EXPECT_EQ(Text(framed.worldRect()), "[350 830 360 240]");
    EXPECT_EQ(framed.rect().size(), glm::vec2(360, 240));
    // The height changes about the pivot, which sits at y 950 halfway up the box, so the new top
    // is 950 + 50 = 1000.
    framed.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(framed.rect().height, 100.0f);
    EXPECT_EQ(framed.GetWorldCorners()[2], glm::vec2(710, 1000)) << "the top-right corner";
}

// The padding reads left, right, top, bottom. A therefore starts 20 below the panel's top at 1110
// and covers 1040 to 1090, with a width of 400 - 10 - 10 = 380.
TEST_F(LayoutTest, AListPlacesItsActiveRowsDownwardsWithPaddingAndSpacing) {
    LayoutGroup& list = panel.AddComponent<LayoutGroup>();
    list.direction = LayoutGroup::Direction::Vertical;
    list.padding = {10, 10, 20, 5};
    list.spacing = 8;
    list.childControlWidth = true;
    list.childForceExpandWidth = true;
    // The settings above are plain fields written directly, so the group has to be told that they
    // changed.
    list.SetDirty();
    const std::vector<std::pair<const char*, float>> rows = {{"A", 50}, {"B", 50}, {"C", 70}, {"D", 30}};
    // The rows have no width of their own; the group controls it and stretches them.
    for (const auto& [name, height] : rows) Element(name, panel).SetSizeDelta({0, height});
    panel.FindChild("B")->SetActive(false);

    auto box = [&](const char* name) {
        return Text(panel.FindChild(name)->GetComponent<RectTransform>()->worldRect());
    };
    EXPECT_EQ(box("A"), "[350 1040 380 50]");
    // Without B, C follows A directly: 1040 - 8 - 70 = 962. With B back, B starts at 982 and C
    // moves down to 982 - 8 - 70 = 904.
    EXPECT_EQ(box("C"), "[350 962 380 70]") << "the inactive row takes no place";
    EXPECT_EQ(box("D"), "[350 924 380 30]");
    // Back in, it takes its place again.
    panel.FindChild("B")->SetActive(true);
    EXPECT_EQ(box("C"), "[350 904 380 70]");

    // The list asks for its rows' height and its padding, which a fitter on it takes.
    panel.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Top padding, four rows with three gaps between them, and bottom padding: 249 in all.
    EXPECT_EQ(panelRect.rect().height, 20 + 50 + 8 + 50 + 8 + 70 + 8 + 30 + 5);
}

// Five cells in two columns need three rows, the last one half filled. The cells fill each row
// from the left before going down.
TEST_F(LayoutTest, AGridOfTwoColumnsPutsFiveCellsInThreeRows) {
    LayoutGroup& grid = panel.AddComponent<LayoutGroup>();
    grid.direction = LayoutGroup::Direction::Grid;
    grid.padding = {5, 0, 5, 0};
    grid.cellSize = {100, 60};
    grid.spacing = 10;
    grid.constraint = LayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.SetDirty();
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Element("Cell" + std::to_string(i), panel));
    // The first cell starts 5 in from the left and 5 below the top, at 345 and 1110 - 5 - 60 =
    // 1045. The next column is 100 + 10 further right, and the next row 60 + 10 further down.
    const std::vector<std::string> expected = {"[345 1045 100 60]", "[455 1045 100 60]", "[345 975 100 60]",
                                               "[455 975 100 60]", "[345 905 100 60]"};
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(Text(cells[i]->worldRect()), expected[i]) << i;
    panel.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Three rows have only two gaps between them, so the height is 5 + 180 + 20 = 205.
    EXPECT_EQ(panelRect.rect().height, 5 + 3 * 60 + 2 * 10);
}

// Combines a group with a fitter on one object and changes the rows afterwards. The content's
// height must follow each added, resized or hidden row without the test marking the group dirty
// again.
TEST_F(LayoutTest, ASizeFitterFollowsTheRowsItsGroupLaysOut) {
    // A scroll view's content: along the top of the panel, as tall as its rows.
    RectTransform& content = Element("Content", panel);
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change of height moves only the bottom edge.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    LayoutGroup& group = content.gameObject().AddComponent<LayoutGroup>();
    group.spacing = 10;
    group.SetDirty();
    content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Rows that say what they want through their layout elements.
    auto row = [&](const std::string& name) {
        RectTransform& r = Element(name, content.gameObject());
        r.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(100);
        return &r;
    };
    // Lets the group set the rows' heights from what their layout elements ask for.
    group.childControlHeight = true;
    group.SetDirty();
    for (const char* name : {"R0", "R1", "R2"}) row(name);
    // Three rows of 100 with two gaps of 10 make 320; a fourth adds 110 and gives 430.
    EXPECT_EQ(content.rect().height, 320.0f);
    RectTransform* fourth = row("R3");
    EXPECT_EQ(content.rect().height, 430.0f);
    // Three rows and three gaps put its top at 1110 - 330 = 780, so its box starts at 680. The
    // group does not control widths here, so it stays 100 wide.
    EXPECT_EQ(Text(fourth->worldRect()), "[340 680 100 100]") << "its own width, at the left, below the others";
    fourth->gameObject().GetComponent<LayoutElement>()->SetPreferredHeight(40);
    // 300 for the first three rows, 40 for the last and 30 for the gaps. Hiding the last row takes
    // its gap away too, which gives 320 again.
    EXPECT_EQ(content.rect().height, 370.0f);
    fourth->gameObject().SetActive(false);
    EXPECT_EQ(content.rect().height, 320.0f);
    EXPECT_EQ(Text(content.worldRect()), "[340 790 400 320]") << "hanging from the panel's top";
}

// Changes the resolution under a live canvas and checks the scale, the size of the panel and an
// element held in the top-right corner.
TEST_F(LayoutTest, TheScalerSizesTheCanvasForEachScreen) {
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    RectTransform& corner = Element("Corner", canvas);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 100});
    struct Case {
        int width, height;
        float match;
        float scale;
        const char* corner;
    };
    // A match of 0 scales by width and 1 by height. At 720 wide the scale is 720 / 1080, so the
    // corner's 100 becomes 66.67 and it starts at 653.33. The last screen scales by height, 2048 /
    // 1920, although its width alone would ask for 1536 / 1080.
    const std::vector<Case> cases = {
        {1080, 1920, 0, 1.0f, "[980 1820 100 100]"},
        {720, 1280, 0, 2.0f / 3.0f, "[653 1213 67 67]"},
        {1536, 2048, 1, 2048.0f / 1920.0f, "[1429 1941 107 107]"},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        const Canvas& root = *canvas.GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(root.scaleFactor(), c.scale) << c.width << " x " << c.height;
        EXPECT_NEAR(panelRect.worldRect().width, 400 * c.scale, 1e-3) << c.width;
        EXPECT_EQ(Text(corner.worldRect()), c.corner) << c.width << " x " << c.height;
    }
}

// Moves a second canvas under the first and out again, checking at each step which canvases sort
// on their own and in what order.
TEST_F(LayoutTest, ACanvasUnderAnotherDrawsWithItUntilItIsTheTopOfItsTreeAgain) {
    SceneObject& other = world.CreateObject("Other");
    Canvas& second = other.AddComponent<Canvas>();
    second.sortingOrder = 5;
    world.CreateObject("Inside", &other).AddComponent<RectTransform>();
    // The canvases that sort on their own, in drawing order.
    auto sorting = [&] {
        std::vector<std::string> canvases;
        for (const DrawItem& item : UITree::DrawList(world))
            if (canvases.empty() || canvases.back() != item.canvasPath) canvases.push_back(item.canvasPath);
        return canvases;
    };
    EXPECT_EQ(sorting(), (std::vector<std::string>{"Canvas", "Other"}));
    other.SetParent(&panel);
    EXPECT_FALSE(second.isRootCanvas());
    EXPECT_EQ(sorting(), (std::vector<std::string>{"Canvas"})) << "it draws with the canvas above it";
    // A box of 100 x 100 about the panel's centre (540, 960), no longer the screen placement it
    // had under its own canvas.
    EXPECT_EQ(Text(other.FindChild("Inside")->GetComponent<RectTransform>()->worldRect()), "[490 910 100 100]")
        << "in the panel's box";
    // With the canvas above switched off, the nested one becomes the top and is listed under its
    // full path.
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(sorting(), (std::vector<std::string>{"Canvas/Panel/Other"})) << "the top of its tree now";
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    // The canvas above is on again, so only this flag makes the nested one sort separately.
    second.overrideSorting = true;
    EXPECT_EQ(sorting(), (std::vector<std::string>{"Canvas", "Canvas/Panel/Other"})) << "sorting on its own";
    other.SetParent(nullptr);
    EXPECT_TRUE(second.isRootCanvas());
    EXPECT_EQ(sorting(), (std::vector<std::string>{"Canvas", "Other"}));
    // Other has already been moved out of the panel, so it and its child must survive. The step
    // lets the destruction take effect before the list is read.
    world.Destroy(panel);
    world.Step();
    EXPECT_EQ(sorting(), (std::vector<std::string>{"Canvas", "Other"}));
    EXPECT_EQ(UITree::DrawList(world).size(), 3u) << "the two canvases and the one inside";
}

} // namespace
