#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/UI/Buttons/ButtonRepeatable.h"
#include "Core/Game/UI/Buttons/ButtonToggle.h"
#include "Core/Game/UI/Buttons/IButtonShouldSendEventsService.h"
#include "Core/Game/UI/Buttons/TabButton.h"
#include "Core/Game/UI/Buttons/TabButtonsGroup.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::UI;
using Platform::Engine::Color32;
using Platform::Engine::Input;
using Platform::UI::UITree;

// Plays nothing and keeps the names it is asked for in order, so a test can compare both which
// sounds were requested and how many.
struct Sounds : Tamsel::Core::Audio::ISoundService {
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1.0f; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    bool IsMuted() const override { return false; }
    void SetMuted(bool) override {}
    std::vector<std::string> played;
};

// Gives every button the same answer, which a test can flip to see what a drag does when the
// service refuses to send events on.
struct DragAnswer : IButtonShouldSendEventsService {
    bool ShouldSendEvents(const ButtonBase&) const override { return answer; }
    bool answer = true;
};

// A list of one tall row inside a scroll view, a repeating button, a bar of three tabs and an expandable
// toggle without a name group, on a screen of the reference size (440 dpi: half an inch is 220 px).
std::string ButtonsScene() {
    const std::string stretch =
        R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
    std::string tabs;
    for (int i = 0; i < 3; ++i) {
        // JSON allows no trailing comma, so the separator goes before each tab except the first.
        if (i) tabs += ", ";
        // The tabs are centred at x = -300, 0 and 300 and are 250 wide, which leaves a 50 px gap
        // between neighbours, or 35 px beside the selected one at 280. Each starts in its
        // unselected state: the Selected child is inactive with alpha 0 and the Normal child is
        // active.
        tabs += R"({"name": "Tab)" + std::to_string(i) +
                R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
                std::to_string(-300 + 300 * i) +
                R"(, 0], "sizeDelta": [250, 150]}, {"type": "Image"}, {"type": "CanvasGroup"},
                  {"type": "TabButton", "_background": ".", "_selectedArea": "./Selected",
                   "_nonSelectedArea": "./Normal", "_resizableArea": ".", "_nonSelectedWidth": 250,
                   "_selectedWidth": 280}],
                 "children": [{"name": "Selected", "active": false, "components": [)" +
                stretch + R"(, {"type": "CanvasGroup", "alpha": 0}]},
                              {"name": "Normal", "components": [)" +
                stretch + R"(, {"type": "CanvasGroup"}]}]})";
    }
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "List", "components": [{"type": "RectTransform", "anchoredPosition": [0, 500], "sizeDelta": [800, 700]},
                                     {"type": "Image"},
                                     {"type": "ScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport"}],
      "children": [{"name": "Viewport", "components": [)" +
           stretch + R"(, {"type": "RectMask2D"}],
        "children": [{"name": "Content",
          "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "sizeDelta": [0, 3000]}],
          "children": [{"name": "Row", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1],
                                                       "anchorMax": [0.5, 1], "anchoredPosition": [0, -350],
                                                       "sizeDelta": [600, 600]},
                                                      {"type": "Image", "color": [200, 100, 40, 255]},
                                                      {"type": "ButtonBase", "_background": "."}]}]}]}]},
     {"name": "Plus", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [200, 200]},
                                     {"type": "Image"}, {"type": "ButtonRepeatable", "_background": "."}]},
     {"name": "Tabs", "components": [{"type": "RectTransform", "anchoredPosition": [0, -500], "sizeDelta": [900, 150]},
                                     {"type": "TabButtonsGroup"}],
      "children": [)" +
           tabs + R"(]},
     {"name": "Toggle", "components": [{"type": "RectTransform", "anchoredPosition": [0, -800], "sizeDelta": [200, 100]},
                                       {"type": "Image", "sprite": "toggle_off"}, {"type": "Toggle"},
                                       {"type": "LayoutElement", "preferredWidth": 200, "preferredHeight": 100},
                                       {"type": "AudioSource", "clip": "toggle"},
                                       {"type": "ButtonToggle", "_element": ".", "_background": ".",
                                        "_audioSource": ".", "_normalSize": [200, 100], "_expandedSize": [400, 100],
                                        "_normalBackground": "toggle_off", "_expandedBackground": "toggle_on",
                                        "_expandedBackgroundColor": [0, 128, 0, 255]}]}]}]})";
}

// Holds a fresh world and scene for each test, since gtest constructs a new fixture object every
// time; nothing a test does to a button carries over to the next.
class ButtonsTest : public ::testing::Test {
protected:
    ButtonsTest() {
        Platform::Engine::Screen::Reset();
        // Both sets of component types have to be registered before the scene is read, because the
        // reader is handed this registry to resolve the "type" names.
        Platform::SceneData::RegisterEngineComponents(registry);
        RegisterUIFrameworkComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(ButtonsScene(), "Buttons.json", registry);
        // EXPECT and a plain return, because gtest's ASSERT macros cannot be used in a
        // constructor. The return keeps a failed read from building a null scene.
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        // Only these two buttons are initialised and logged here. The tabs and the toggle are left
        // to the tests that use them.
        for (const char* path : {"Canvas/List/Viewport/Content/Row", "Canvas/Plus"}) {
            ButtonBase* button = Get<ButtonBase>(path);
            button->soundService = &sounds;
            button->_shouldSendEventsService = &drags;
            button->Initialize();
            // Capturing path copies a pointer to a string literal, which stays valid after the
            // loop. The time is stored with each click so that the gaps between repeats can be
            // measured.
            button->onClick.AddListener([this, path] { clicks.push_back({path, world.time().time()}); });
        }
        // Past the repeating button's start delay since the (never) last click.
        world.Run(20);
    }

    // Finds a component by its object's path. A wrong path is recorded as a failure that names the
    // path, and the result is then null.
    template <class T>
    T* Get(std::string_view path) {
        Platform::Engine::SceneObject* object = UITree::Find(world, path, true);
        EXPECT_TRUE(object) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    ButtonBase& Row() { return *Get<ButtonBase>("Canvas/List/Viewport/Content/Row"); }
    float ContentY() { return Get<Platform::UI::RectTransform>("Canvas/List/Viewport/Content")->anchoredPosition().y; }
    glm::vec2 Centre(std::string_view path) { return UITree::CentreOf(*UITree::Find(world, path)); }
    int ClicksOn(std::string_view path) const {
        int n = 0;
        // Each comparison adds 1 for a match and 0 otherwise, so clicks on the other logged button
        // are left out.
        for (const auto& click : clicks) n += click.first == path;
        return n;
    }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Sounds sounds;
    DragAnswer drags;
    // The path of the clicked button and the world time of the click, in the order the clicks
    // came.
    std::vector<std::pair<std::string, double>> clicks;
};

// Runs five ways of pressing the same row and compares clicks, release looks and sounds. A click
// and its sound come only from a release over an interactable button, while the release look is
// expected exactly once in every case.
TEST_F(ButtonsTest, APressLooksDownTheReleaseClicksOnlyWhenItMayAndAlwaysLooksBack) {
    const std::string row = "Canvas/List/Viewport/Content/Row";
    struct Case {
        const char* what;
        std::function<void()> act;
        int clicks;
        // How often onClickReleased has to fire during the case, whether or not the press ended in
        // a click.
        int releasedLooks;
        std::vector<std::string> sounds;
    };
    Input& pointer = Input::Of(world);
    const Case cases[] = {
        {"a tap", [&] { UITree::Tap(world, row); }, 1, 1, {"ui_button_click"}},
        {"a tap with its own sound",
         [&] {
             // The flag and the name are both set: the flag makes the button use its own name in
             // place of the default click sound.
             Row()._useCustomSound = true;
             Row()._soundName = "coin";
             UITree::Tap(world, row);
         },
         1,
         1,
         {"coin"}},
        {"a press while not interactable",
         [&] {
             Row().SetInteractable(false);
             UITree::Tap(world, row);
         },
         0,
         1, // the lifted finger leaves it, and every exit plays the release look
         {}},
        {"a release after it stopped being interactable",
         [&] {
             // The press starts while the row is still interactable and is seen for one frame;
             // switching the row off in between is what has to cancel the click.
             pointer.PressPointer(Centre(row));
             world.Step();
             Row().SetInteractable(false);
             pointer.ReleasePointer();
             world.Step();
         },
         0,
         1,
         {}},
        {"the pointer leaves before the release",
         [&] {
             pointer.PressPointer(Centre(row));
             world.Step();
             // The row is 600 px wide, so its edge is 300 px from the centre and a move of 500 px
             // ends 200 px outside it.
             pointer.MovePointer(Centre(row) + glm::vec2(500, 0));
             world.Step();
             pointer.ReleasePointer();
             world.Step();
         },
         0,
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one row and one set of logs, so whatever the case before left behind is
        // cleared or set back here.
        clicks.clear();
        sounds.played.clear();
        Row()._useCustomSound = false;
        Row().SetInteractable(true);
        // Lets any look started by the reset finish before the listener is added, so that only
        // looks caused by the case are counted.
        world.Run(20);
        int releasedLooks = 0;
        const int listener = Row().onClickReleased.AddListener([&] { ++releasedLooks; });
        c.act();
        world.Run(20);
        // The listener refers to a counter that lives for one pass of the loop, so it must be gone
        // before the next pass.
        Row().onClickReleased.RemoveListener(listener);
        EXPECT_EQ(ClicksOn(row), c.clicks);
        EXPECT_EQ(releasedLooks, c.releasedLooks);
        EXPECT_EQ(sounds.played, c.sounds);
        // Whatever the outcome, no case may leave the row held down or still shrunk.
        EXPECT_FALSE(Row().IsPressedDown);
        EXPECT_FLOAT_EQ(Row().transform().localScale.x, 1.0f);
    }
}

// Checks the held look once its animation is over, and that the release brings the rest colour
// back exactly.
TEST_F(ButtonsTest, APressShrinksTheButtonAndDarkensItsRestColourByAQuarter) {
    Input& pointer = Input::Of(world);
    pointer.PressPointer(Centre("Canvas/List/Viewport/Content/Row"));
    world.Run(20);
    EXPECT_TRUE(Row().IsPressedDown);
    EXPECT_FLOAT_EQ(Row().transform().localScale.x, 0.9f);
    const Color32 pressed = Get<Platform::UI::Image>("Canvas/List/Viewport/Content/Row")->color;
    // Three quarters of the rest colour: 200, 100 and 40 become 150, 75 and 30, while the alpha
    // stays at 255.
    EXPECT_EQ(pressed, (Color32{150, 75, 30, 255}));
    pointer.ReleasePointer();
    world.Run(20);
    EXPECT_EQ(Get<Platform::UI::Image>("Canvas/List/Viewport/Content/Row")->color, (Color32{200, 100, 40, 255}));
}

// Drags the row upwards by different distances against the 220 px threshold: 150 px stays a click,
// and 400 px becomes a scroll unless the service refuses.
TEST_F(ButtonsTest, MovingHalfAnInchInAScrollViewTurnsThePressIntoAScroll) {
    const std::string row = "Canvas/List/Viewport/Content/Row";
    struct Case {
        const char* what;
        float distance;
        bool sendEvents;
        int clicks;
        bool scrolled;
    };
    const Case cases[] = {
        {"less than half an inch clicks", 150, true, 1, false},
        {"half an inch scrolls without a click", 400, true, 0, true},
        {"the service can keep the list still", 400, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        drags.answer = c.sendEvents;
        // An earlier case can leave the list scrolled or still moving. Stopping it and putting the
        // content back at 0 gives each case the same start.
        Get<Platform::UI::ScrollRect>("Canvas/List")->StopMovement();
        Get<Platform::UI::RectTransform>("Canvas/List/Viewport/Content")->SetAnchoredPosition({0, 0});
        world.Run(20);
        UITree::Drag(world, row, {0, c.distance});
        world.Run(5);
        EXPECT_EQ(ClicksOn(row), c.clicks);
        // The content starts at 0 and moves up with the finger, so any scroll shows as a positive
        // y; the distance itself is not checked.
        EXPECT_EQ(ContentY() > 0.0f, c.scrolled) << ContentY();
        EXPECT_FALSE(Row().IsPressedDown);
    }
}

// Holds the plus button for four seconds and checks the time between repeats, then checks that
// switching the button off ends the repeating while the finger is still down.
TEST_F(ButtonsTest, AHeldRepeatingButtonClicksFasterAndFasterAndLetsGoWhenSwitchedOff) {
    UITree::Hold(world, "Canvas/Plus", 4.0f);
    // Also guards the indexing below: with too few clicks the test ends here instead of reading
    // past the end.
    ASSERT_GT(clicks.size(), 30u);
    const double step = world.frameStep();
    const double start = clicks[0].second;
    // Clicks can only fall on frames, so a time may be late by up to one frame; the 1e-6 absorbs
    // rounding. The first repeat comes 0.5 s after the first click and the second 0.2 s after
    // that.
    EXPECT_NEAR(clicks[1].second - start, 0.5, step + 1e-6);
    EXPECT_NEAR(clicks[2].second - start, 0.7, step + 1e-6);
    // Each gap is the click's delay rounded up to a frame.
    for (size_t n = 3; n < clicks.size(); ++n) {
        const double gap = clicks[n].second - clicks[n - 1].second;
        // The delay shrinks in a straight line with the index: 0.182 s before clicks[3], 0.11 s
        // before clicks[15], and 0.05 s from clicks[25] on, where the min stops it from falling
        // further.
        const double delay = 0.2 - 0.15 * std::min(static_cast<double>(n) / 25.0, 1.0);
        EXPECT_GE(gap, delay - 1e-6) << "click " << n + 1;
        EXPECT_LT(gap, delay + step + 1e-6) << "click " << n + 1;
    }

    auto* plus = Get<ButtonRepeatable>("Canvas/Plus");
    // The next press clicks at once: the last click is more than the start delay ago.
    world.Run(20);
    clicks.clear();
    Input::Of(world).PressPointer(Centre("Canvas/Plus"));
    // Long enough for the click at once and the first repeat half a second later, but too short
    // for the third click at 0.7 s.
    world.Run(36);
    ASSERT_EQ(clicks.size(), 2u);
    plus->SetInteractable(false);
    world.Step();
    EXPECT_FALSE(plus->IsPressedDown);
    // The pointer is still held during these frames, so a repeat that had not been stopped would
    // add clicks here.
    world.Run(60);
    EXPECT_EQ(clicks.size(), 2u);
    Input::Of(world).ReleasePointer();
    world.Step();
}

// Adds a started tab group to the scene of ButtonsTest, whose constructor runs first and has
// already built and woken the objects looked up here.
class TabsTest : public ButtonsTest {
protected:
    TabsTest() {
        group = Get<TabButtonsGroup>("Canvas/Tabs");
        group->Initialize();
        // Added after Initialize, and the tests expect selections to hold only what they choose
        // themselves: tab 0, selected from the start, is not in it.
        group->onTabSelected.AddListener([this](int index) { selections.push_back(index); });
        world.Run(20);
    }
    TabButton& Tab(int i) { return *Get<TabButton>("Canvas/Tabs/Tab" + std::to_string(i)); }
    // One flag per tab, so a single comparison shows both that the right tab is selected and that
    // no other one is.
    std::vector<bool> Selected() {
        std::vector<bool> selected;
        for (int i = 0; i < 3; ++i) selected.push_back(Tab(i).IsSelected());
        return selected;
    }
    float Width(int i) {
        return Get<Platform::UI::RectTransform>("Canvas/Tabs/Tab" + std::to_string(i))->sizeDelta().x;
    }

    TabButtonsGroup* group = nullptr;
    std::vector<int> selections;
};

// Starts from tab 0, switches to tab 1 by a tap, then tries three selections that must change
// nothing and raise no event.
TEST_F(TabsTest, TheGroupSelectsOneTabAtATimeAndIgnoresWhatIsNoTabOrSelectedAlready) {
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    // A selected tab takes its _selectedWidth of 280 and the others their _nonSelectedWidth of
    // 250, so the widths swap when the selection moves.
    EXPECT_FLOAT_EQ(Width(0), 280.0f);
    EXPECT_TRUE(UITree::IsShown(world, "Canvas/Tabs/Tab0/Selected"));

    UITree::Tap(world, "Canvas/Tabs/Tab1");
    world.Run(20);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(selections, std::vector<int>{1});
    EXPECT_EQ(group->SelectedTabButtonIndex, 1);
    EXPECT_FLOAT_EQ(Width(0), 250.0f);
    EXPECT_FLOAT_EQ(Width(1), 280.0f);
    EXPECT_FALSE(UITree::IsShown(world, "Canvas/Tabs/Tab0/Selected"));
    EXPECT_TRUE(UITree::IsShown(world, "Canvas/Tabs/Tab0/Normal"));

    // Valid indices are 0 to 2, so -1 and 3 lie just outside either end; the third attempt taps
    // the tab that is already selected. std::function is needed because each lambda has a type of
    // its own.
    for (const std::function<void()>& nothing : std::vector<std::function<void()>>{
             [&] { group->Select(-1); }, [&] { group->Select(3); }, [&] { UITree::Tap(world, "Canvas/Tabs/Tab1"); }}) {
        nothing();
        world.Run(20);
        EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(selections, std::vector<int>{1});
    }
}

// Presses tab 2 and slides off it before letting go. The tab still becomes the selected one though
// its onClick stays silent, and a tap on another tab during the switch is ignored.
TEST_F(TabsTest, ALeavingPointerSelectsTheTabWithoutAClickAndTheOthersWaitForTheSwitch) {
    int clicked = 0;
    Tab(2).onClick.AddListener([&] { ++clicked; });
    Input& pointer = Input::Of(world);
    pointer.PressPointer(Centre("Canvas/Tabs/Tab2"));
    world.Step();
    // The tab is 150 px high, so a move of 400 px up ends well outside it.
    pointer.MovePointer(Centre("Canvas/Tabs/Tab2") + glm::vec2(0, 400));
    world.Step();
    pointer.ReleasePointer();
    // Only two frames, so that the checks below still fall within the switch.
    world.Run(2);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicked, 0);
    // The other tabs are switched off for the switch's 0.2 s.
    EXPECT_FALSE(Tab(0).Interactable());
    UITree::Tap(world, "Canvas/Tabs/Tab0");
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    world.Run(20);
    EXPECT_TRUE(Tab(0).Interactable());
    // The tap on tab 0 came too early and is not made up for later, so 2 stays the only selection.
    EXPECT_EQ(selections, std::vector<int>{2});
}

// Restarts the group and checks that one tap is still reported once.
TEST_F(TabsTest, DisposeThenInitializeListensOnce) {
    group->Dispose();
    group->Initialize();
    // The fixture has already added the same listener once. If the restart had kept it, the tap
    // would be recorded twice, as 1 and 1.
    group->onTabSelected.AddListener([this](int index) { selections.push_back(index); });
    world.Run(20);
    UITree::Tap(world, "Canvas/Tabs/Tab1");
    world.Run(20);
    EXPECT_EQ(selections, std::vector<int>{1});
}

// Expands the toggle by a tap and shrinks it by a direct call to Deselect, checking the size,
// sprite, events and sound of both changes.
TEST_F(ButtonsTest, AToggleWithoutANameGroupExpandsAndShrinksBackWithItsSound) {
    auto* toggle = Get<ButtonToggle>("Canvas/Toggle");
    // The fixture leaves the toggle alone, so it is started here before listeners are added.
    toggle->Initialize();
    std::vector<std::string> events;
    toggle->onSelected.AddListener([&](bool) { events.push_back("selected"); });
    toggle->onDeselected.AddListener([&](bool) { events.push_back("deselected"); });
    auto* element = Get<Platform::UI::LayoutElement>("Canvas/Toggle");
    auto* audio = Get<Platform::Engine::AudioSource>("Canvas/Toggle");

    UITree::Tap(world, "Canvas/Toggle");
    world.Run(20);
    EXPECT_TRUE(toggle->IsSelected());
    // The width comes from the scene's _expandedSize of 400 and returns to _normalSize, 200,
    // below.
    EXPECT_FLOAT_EQ(element->preferredWidth(), 400.0f);
    EXPECT_EQ(UITree::SpriteOf(world, "Canvas/Toggle"), "toggle_on");
    EXPECT_EQ(Get<Platform::UI::Image>("Canvas/Toggle")->color, (Color32{0, 128, 0, 255}));

    toggle->Deselect();
    world.Run(20);
    EXPECT_FALSE(toggle->IsSelected());
    EXPECT_FLOAT_EQ(element->preferredWidth(), 200.0f);
    EXPECT_EQ(UITree::SpriteOf(world, "Canvas/Toggle"), "toggle_off");
    // Initialize and the object's start both subscribe; each change is heard once.
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "deselected"}));
    // One play for the tap and one for Deselect, so the sound does not depend on a pointer causing
    // the change.
    EXPECT_EQ(audio->playedClips(), (std::vector<std::string>{"toggle", "toggle"}));
}

// Counts the hooks that BaseWidget calls. The subscription counter goes up and down, so it reads 1
// while subscribed once, 2 after a doubled subscribe and -1 after a doubled unsubscribe.
class CountingWidget : public BaseWidget {
public:
    int initialized = 0;
    int subscriptions = 0;
    int disposed = 0;
    float ticked = 0.0f;

protected:
    void InitializeInternal() override { ++initialized; }
    void DisposeInternal() override { ++disposed; }
    void SubscribeToEventsInternal() override { ++subscriptions; }
    void UnSubscribeToEventsInternal() override { --subscriptions; }
    void TickInternal(float deltaTime) override { ticked += deltaTime; }
};

// Calls the lifecycle methods more often than needed and checks that the hooks still run in pairs,
// including across a second Initialize.
TEST(BaseWidgetTest, AWidgetIsSubscribedOnceHoweverItIsInitialisedAndSubscribed) {
    CountingWidget widget;
    widget.Initialize();
    // Initialize has already subscribed the widget, so this second request must not reach the
    // hook.
    widget.SubscribeToEvents();
    EXPECT_EQ(widget.subscriptions, 1);
    widget.Tick(0.25f);
    EXPECT_FLOAT_EQ(widget.TimeElapsed, 0.25f);
    EXPECT_FLOAT_EQ(widget.ticked, 0.25f);

    widget.Dispose();
    EXPECT_EQ(widget.subscriptions, 0);
    // Dispose has already unsubscribed it; a second call to the hook would take the counter to -1.
    widget.UnSubscribeToEvents();
    EXPECT_EQ(widget.subscriptions, 0);
    widget.Initialize();
    EXPECT_EQ(widget.subscriptions, 1);
    // A new Initialize starts the clock again: the 0.25 s from the first life is gone.
    EXPECT_FLOAT_EQ(widget.TimeElapsed, 0.0f);
    EXPECT_EQ(widget.initialized, 2);
    EXPECT_EQ(widget.disposed, 1);
}

} // namespace
