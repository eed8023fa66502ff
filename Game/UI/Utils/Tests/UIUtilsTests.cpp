// The scroll helpers over a small list, the tiled backgrounds, the shop's price text and the UI settings asset.
#include "Game/Settings/PseudoPriceConversionService.h"
#include "Game/UI/Utils/BackgroundParallax.h"
#include "Game/UI/Utils/BrovanUISettingsInstaller.h"
#include "Game/UI/Utils/CaseElementsSettings.h"
#include "Game/UI/Utils/TileableRawImage.h"
#include "Game/UI/Utils/UIExtensions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Platform::UI::RectTransform;
using Platform::UI::ScrollRect;

// A 1000-unit viewport over a column of rows 200 units tall (ten rows: 2000 units, so one unit of position is
// 1000 units of scroll), on a screen the size of the canvas's reference.
std::string ListScene(int rows) {
    // Rows are built first because the content's height and its children both depend on the count;
    // ten rows give a content 2000 units tall.
    std::string children;
    for (int i = 0; i < rows; ++i)
        children += std::string(i ? ", " : "") + R"({"name": "Row)" + std::to_string(i) +
                    R"(", "components": [{"type": "RectTransform", "sizeDelta": [1000, 200]}]})";
    // The content hangs from the viewport's top edge (anchors and pivot at y 1), so its rows are
    // measured downwards from there. Inertia is off, so the view moves only when a test or a tween
    // sets its position.
    return R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
   "children": [
     {"name": "Scroll", "components": [{"type": "RectTransform", "sizeDelta": [1000, 1000]},
        {"type": "ScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport", "inertia": false}],
      "children": [
        {"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "sizeDelta": [0, 0]}],
         "children": [
           {"name": "Content", "components": [
              {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
               "sizeDelta": [0, )" +
           std::to_string(rows * 200) + R"(]},
              {"type": "LayoutGroup", "direction": "Vertical"}],
            "children": [)" +
           children + "]}]}]}]}]}";
}

// Holds one world per test with the list scene built in it. The tests call Build with their own
// row count first; until then scroll is null.
class ScrollHelpersTest : public ::testing::Test {
protected:
    // The component types have to be in the registry before the scene text is read, and the scene
    // has to be built and woken before its scroll view can be looked up.
    void Build(int rows) {
        Platform::Engine::Screen::Reset();
        Platform::SceneData::RegisterEngineComponents(registry);
        Platform::UI::RegisterUIComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(ListScene(rows), "List.json", registry);
        // A fatal assertion leaves only Build, with the reader's own error in the message.
        ASSERT_TRUE(read.scene) << read.error;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        scroll = Platform::UI::UITree::Find(world, "Canvas/Scroll")->GetComponent<ScrollRect>();
    }
    // Rows are found by the names ListScene gives them, so i has to be below the count passed to
    // Build.
    RectTransform& Row(int i) {
        return *Platform::UI::UITree::Find(world, "Canvas/Scroll/Viewport/Content/Row" + std::to_string(i))
                    ->GetComponent<RectTransform>();
    }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    ScrollRect* scroll = nullptr;
};

// Checks the computed positions, and for centring also the position the view really takes, against
// rows whose offsets follow from their index times 200.
TEST_F(ScrollHelpersTest, CentringAndTopAlignmentClampToTheEnds) {
    Build(10);
    // At 0.6 the view shows the content from 400 to 1400 units down: Row4 (800 to 1000) sits at its centre.
    struct Case {
        const char* name;
        float from;
        int row;
        bool top;
        float expected;
    };
    // Worked from the content's top: Row7 spans 1400 to 1600 with its centre at 1500, so centring
    // it needs a scroll of 1000, which is position 0. Row3 starts at 600, a scroll of 600, which
    // is 0.4. Row8 starts at 1600, past the longest scroll of 1000, so it clamps to 0.
    const Case cases[] = {
        {"a centred row keeps its position", 0.6f, 4, false, 0.6f},
        {"the first row clamps to the top", 0.5f, 0, false, 1.0f},
        {"the last row clamps to the bottom", 0.5f, 9, false, 0.0f},
        {"a row in the lower half", 1.0f, 7, false, 0.0f + (2000.0f - 1500.0f - 500.0f) / 1000.0f},
        {"a row's top to the viewport's top", 1.0f, 3, true, 0.4f},
        {"the top row's top is at the top already", 1.0f, 0, true, 1.0f},
        {"a row near the end clamps", 1.0f, 8, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start matters because the helpers work out a shift from the current position; each
        // case sets its own, so the order of the cases doesn't.
        scroll->SetVerticalNormalizedPosition(c.from);
        const float position = c.top ? UIExtensions::GetScrollToTopPos(*scroll, Row(c.row))
                                     : UIExtensions::GetScrollToCenterPos(*scroll, Row(c.row));
        EXPECT_NEAR(position, c.expected, 1e-4f);
        // Top alignment has only a tweened mover, which has a test of its own, so just centring is
        // applied here.
        if (!c.top) {
            UIExtensions::ScrollToCenter(*scroll, Row(c.row));
            EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4f);
        }
    }
}

// Pins the space the other helpers measure in: the viewport's pivot is the origin and y grows
// upwards.
TEST_F(ScrollHelpersTest, BoundsAreInTheTargetsOwnSpace) {
    Build(10);
    scroll->SetVerticalNormalizedPosition(1.0f);
    const RectTransform& viewport = *scroll->viewport.Get();
    const Platform::Engine::Rect first = UIExtensions::TransformBoundsTo(&Row(0), viewport);
    // The viewport reaches from -500 to 500 on both axes. Row0 lies along its top edge, 200 tall,
    // hence y from 300 to 500.
    EXPECT_NEAR(first.xMin(), -500.0f, 1e-3f);
    EXPECT_NEAR(first.yMin(), 300.0f, 1e-3f);
    EXPECT_NEAR(first.yMax(), 500.0f, 1e-3f);
    EXPECT_EQ(UIExtensions::TransformBoundsTo(nullptr, viewport).size(), glm::vec2(0.0f));
    // 500 units of a scrollable 1000 are half the range.
    EXPECT_NEAR(UIExtensions::NormalizeScrollDistance(*scroll, 1, 500.0f), 0.5f, 1e-5f);
    EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*scroll, 2, 500.0f), 0.0f) << "the view is flat";
}

// Four rows are 800 units in a viewport of 1000, so content minus viewport is -200; dividing by it
// would move the view the wrong way.
TEST_F(ScrollHelpersTest, AListNoTallerThanItsViewportDoesNotScroll) {
    Build(4);
    // The starting position is taken from the view instead of assumed, as the test only claims
    // that it doesn't change.
    const float before = scroll->verticalNormalizedPosition();
    EXPECT_EQ(UIExtensions::NormalizeScrollDistance(*scroll, 1, 300.0f), 0.0f);
    UIExtensions::ScrollToCenter(*scroll, Row(3));
    EXPECT_TRUE(std::isfinite(scroll->verticalNormalizedPosition()));
    EXPECT_EQ(scroll->verticalNormalizedPosition(), before);
    // A tween is still started here, from the current position to that same position. Twenty
    // frames outlast its 0.2 seconds.
    UIExtensions::ScrollToTop(*scroll, Row(2), 0.2f);
    world.Run(20);
    EXPECT_TRUE(std::isfinite(scroll->verticalNormalizedPosition()));
    // The normalised position alone could hide a shift of a list this short, so the content's own
    // offset is checked too.
    EXPECT_EQ(Platform::UI::UITree::Find(world, "Canvas/Scroll/Viewport/Content")
                  ->GetComponent<RectTransform>()
                  ->anchoredPosition(),
              glm::vec2(0.0f))
        << "the content stays where it was";
}

// The tween's end is clamped, but its way there is not, and the two halves of this test check each
// of these.
TEST_F(ScrollHelpersTest, TheOutBackTweenOvershootsOnItsWayAndEndsOnTheClampedPosition) {
    Build(10);
    scroll->SetVerticalNormalizedPosition(1.0f);
    UIExtensions::ScrollToTop(*scroll, Row(3), 0.2f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "it starts at the next tween update";
    float lowest = 1.0f;
    // Thirty frames are about half a second, well past the 0.2 second tween. The lowest position
    // is kept at every step because the overshoot is gone again by the end.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step();
        lowest = std::min(lowest, scroll->verticalNormalizedPosition());
    }
    // The move runs down from 1 to 0.4, so passing the end means going below 0.4; the 0.01 margin
    // keeps rounding from counting as an overshoot.
    EXPECT_LT(lowest, 0.4f - 0.01f) << "past its end on the way";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-4f);

    // Centred smoothly on the last row, it ends on the bottom, not below it.
    UIExtensions::SmoothScrollToCenter(*scroll, Row(9), 0.2f);
    // Centring Row9 unclamped would need a scroll of 1400 of the 1000 there are, so the end is 0
    // exactly.
    world.Run(30);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

// A raw image behind a background component, on a 1080 x 2400 screen over the 1080 x 1920 base.
struct Background {
    // T is BackgroundParallax or a subclass of it. The fields are set by hand after the component
    // is added, so a test has to call Initialize itself once it wants the tiling sized.
    template <class T>
    T& Make(float match, glm::vec2 tile, bool blockX = false, bool blockY = false) {
        Platform::Engine::SceneObject& object = world.CreateObject("Background");
        auto& image = object.AddComponent<Platform::UI::RawImage>();
        // The position is off zero so that a sizing which reset it would show, and a width and
        // height of 1 are what a blocked axis has to keep.
        image.uvRect = {0.3f, 0.2f, 1.0f, 1.0f};
        auto& scaler = world.CreateObject("Scaler").AddComponent<Platform::UI::CanvasScaler>();
        scaler.matchWidthOrHeight = match;
        auto& background = object.AddComponent<T>();
        background._image = &image;
        background._canvasScaler = &scaler;
        background._baseTile = tile;
        background._blockX = blockX;
        background._blockY = blockY;
        return background;
    }
    Background() { Platform::Engine::Screen::SetResolution(1080, 2400); }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~Background() { Platform::Engine::Screen::Reset(); }
    Platform::Engine::World world;
};

// The screen is 1 times the base width and 1.25 times the base height, and all cases use 2 by 3
// tiles.
TEST(BackgroundParallaxTest, TilesForTheScreenByTheAxisTheScalerKeeps) {
    struct Case {
        const char* name;
        bool screenTiled;
        float match;
        bool blockX, blockY;
        Platform::Engine::Rect uv;
    };
    // Matching height keeps 3 tiles down and shows 2 / 1.25 = 1.6 across; matching width keeps 2
    // across and shows 3 * 1.25 = 3.75 down. Screen tiling scales each axis by itself, so its last
    // case still has a width of 2 although it matches height.
    const Case cases[] = {
        {"matching height: wider by the width ratio over the height ratio",
         false,
         1.0f,
         false,
         false,
         {0.3f, 0.2f, 2.0f / 1.25f, 3.0f}},
        {"matching width: taller by the height ratio over the width ratio",
         false,
         0.0f,
         false,
         false,
         {0.3f, 0.2f, 2.0f, 3.75f}},
        {"a blocked width is kept", false, 1.0f, true, false, {0.3f, 0.2f, 1.0f, 3.0f}},
        {"screen tiling on both axes", true, 0.0f, false, false, {0.3f, 0.2f, 2.0f, 3.75f}},
        {"screen tiling with a blocked height", true, 1.0f, false, true, {0.3f, 0.2f, 2.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since a background sizes itself only once.
        Background scene;
        BackgroundParallax& background =
            c.screenTiled ? scene.Make<TileableRawImage>(c.match, {2.0f, 3.0f}, c.blockX, c.blockY)
                          : scene.Make<BackgroundParallax>(c.match, {2.0f, 3.0f}, c.blockX, c.blockY);
        background.Initialize();
        const Platform::Engine::Rect uv = background._image->uvRect;
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(uv.width, c.uv.width, 1e-5f);
        EXPECT_NEAR(uv.height, c.uv.height, 1e-5f);
        // An odd width written from outside survives the second Initialize only if that call
        // returns early.
        background._image->uvRect.width = 9.0f;
        background.Initialize();
        EXPECT_EQ(background._image->uvRect.width, 9.0f) << "sized once";
    }
}

// Initialize isn't called, so the UV size stays at the 1 by 1 that Make sets and only the
// scrolling is seen.
TEST(BackgroundParallaxTest, ScrollsByItsSpeedAndWrapsIntoTheUnitRange) {
    Background scene;
    BackgroundParallax& background = scene.Make<BackgroundParallax>(0.0f, {1.0f, 1.0f});
    background._offsetSpeed = {0.1f, 0.0f};
    background._image->uvRect.x = 0.85f;
    background.Tick(1.0f);
    EXPECT_NEAR(background._image->uvRect.x, 0.95f, 1e-5f);
    // 0.95 + 0.1 is 1.05, which wraps to 0.05.
    background.Tick(1.0f);
    EXPECT_NEAR(background._image->uvRect.x, 0.05f, 1e-5f);
    EXPECT_NEAR(background._image->uvRect.y, 0.2f, 1e-6f) << "no speed on y";
    EXPECT_EQ(background._image->uvRect.width, 1.0f) << "the size is kept";

    // Ticking itself, it follows the frame clock; otherwise only its owner moves it.
    const float x = background._image->uvRect.x;
    // With _tickItself off, running the world's frames has to leave the position alone.
    scene.world.Run(60);
    EXPECT_EQ(background._image->uvRect.x, x);
    background._tickItself = true;
    scene.world.Run(60);
    // Sixty frames make about one second, so the position gains about 0.1; the tolerance is wider
    // here because many small steps are summed.
    EXPECT_NEAR(background._image->uvRect.x, std::fmod(x + 0.1f, 1.0f), 1e-3f);
}

// Plain amounts, text with multi-byte characters and a word without digits all have to come back
// as they went in.
TEST(PseudoPriceConversionServiceTest, PriceTextsPassUnchanged) {
    const Settings::PseudoPriceConversionService prices;
    for (const char* text : {"", "$1.99", "1,99 \xE2\x82\xAC", "FREE"})
        EXPECT_EQ(prices.TryConvertToRealPrice(text), text);
}

// Reads the real settings asset through the installer, so an asset without one of its sprites
// fails here.
TEST(BrovanUISettingsInstallerTest, BindsTheShippedCaseElementSprites) {
    Platform::DI::DiContainer container;
    // The installer is a temporary, gone before anything is resolved, so its bindings must not
    // lean on it.
    BrovanUISettingsInstaller().InstallBindings(container);
    const CaseElementData& data = container.Resolve<CaseElementsSettings>().GetCaseElementData();
    EXPECT_FALSE(data.lockedIcon.empty());
    EXPECT_FALSE(data.unknownIcon.empty());
    EXPECT_FALSE(data.background.empty());
    // A locked clue and a revealed one have to look different.
    EXPECT_NE(data.lockedIcon, data.unknownIcon);
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
