/*
 * Drives the UI with simulated taps, drags and key presses and checks which elements respond. The
 * fixture logs the path of each clicked button, so a test can compare both the outcome the driver
 * reports and the clicks that really happened. The tests cover blocking by popups and canvas
 * groups, scrolling against tapping, the order of pointer notices, a filtering input module and
 * the back key. Many of them close the popup first, since its backdrop covers the menu.
 */
#include "Platform/Engine/Gestures.h"
#include "Platform/Engine/IPointerClickHandler.h"
#include "Platform/Engine/IPointerDownHandler.h"
#include "Platform/Engine/IPointerEnterHandler.h"
#include "Platform/Engine/IPointerExitHandler.h"
#include "Platform/Engine/IPointerUpHandler.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Keyboard.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/StandaloneInputModule.h"
#include "Platform/UI/Tests/ScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::UI;
using Platform::Engine::PointerEventData;
using Platform::Engine::SceneObject;
using Platform::UI::Testing::ScreenFixture;
using Result = UITree::TapResult;

// Adds click logging to the shared screen: three named buttons and the twenty list rows each
// append their path to clicks. The popup's OK button also closes the popup, so whatever a test
// does after tapping it happens on the bare menu.
class EventSystemTest : public ScreenFixture {
protected:
    EventSystemTest() {
        for (const char* path : {"Canvas/Popup/Ok", "Canvas/Popup/Off", "Canvas/Menu/Covered"})
            Get<Button>(path).onClick.AddListener([this, path] { clicks.push_back(path); });
        // The popup's OK closes it.
        Get<Button>("Canvas/Popup/Ok").onClick.AddListener([this] {
            UITree::Find(world, "Canvas/Popup")->SetActive(false);
        });
        for (int i = 0; i < 20; ++i) {
            // Row numbers are padded to two digits, giving Row00 to Row19.
            const std::string row =
                std::string("Canvas/Menu/List/Viewport/Content/Row") + (i < 10 ? "0" : "") + std::to_string(i);
            Get<Button>(row).onClick.AddListener([this, row] { clicks.push_back(row); });
        }
    }

    std::vector<std::string> clicks;
};

// Walks one screen through a series of states, each built on the one before: the popup up, the
// popup closed, the veil blocking, the menu's group switched off, and finally no event system.
TEST_F(EventSystemTest, ATapReachesWhatAPlayerCouldTouchThereAndSaysWhyNotOtherwise) {
    struct Case {
        const char* path;
        const char* outcome;
    };
    // The order matters: the last case taps OK, which closes the popup, so the cases that need it
    // open come first. That case also aims at the label and expects its parent button to answer.
    const std::vector<Case> popupUp = {
        {"Canvas/Menu/Covered", "blocked by Backdrop"},
        {"Canvas/Popup/Off", "not interactable Off"},
        {"Canvas/Popup/Hidden", "inactive"},
        {"Canvas/Popup/Nowhere", "not found"},
        {"Canvas/Popup/Backdrop", "nothing to tap"},
        {"Canvas/Popup/Ok/Label", "tapped Ok"},
    };
    for (const Case& c : popupUp) EXPECT_EQ(UITree::Tap(world, c.path).ToString(), c.outcome) << c.path;
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Popup/Ok"})) << "the popup sorts on top though it comes first";

    // With the popup gone, the covered button is reached through the veil, whose group lets taps through.
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Covered").ToString(), "tapped Covered");
    CanvasGroup& veil = Get<CanvasGroup>("Canvas/Menu/Veil");
    // The same veil over the same button now stops the tap, so this flag alone decides whether the
    // group lets taps through.
    veil.blocksRaycasts = true;
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Covered").ToString(), "blocked by Veil");
    veil.blocksRaycasts = false;
    // Rows scrolled out of the viewport cannot be touched: what lies there is another matter.
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/List/Viewport/Content/Row12").ToString(), "nothing to tap");
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/List/Viewport/Content/Row01").ToString(), "tapped Row01");
    Get<CanvasGroup>("Canvas/Menu/Veil").gameObject().SetActive(false);
    SceneObject& menu = *UITree::Find(world, "Canvas/Menu");
    // The button's own switch stays on; the group added to its ancestor is what makes
    // IsInteractable false.
    menu.AddComponent<CanvasGroup>().interactable = false;
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Covered").ToString(), "not interactable Covered");
    // Covered has been tapped four times by now but is logged once: the blocked and refused taps
    // raised no click.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Popup/Ok", "Canvas/Menu/Covered",
                                                "Canvas/Menu/List/Viewport/Content/Row01"}));

    // Switching off the object that holds the event system leaves nothing to deliver a tap, which
    // has a result of its own.
    UITree::Find(world, "EventSystem")->SetActive(false);
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Covered"), Result::NoEventSystem);
}

// By the time the first tap returns, the button's own listener has made it not interactable. The
// outcome must still report the tap as taken, and only the second tap is refused.
TEST_F(EventSystemTest, AClickThatSwitchesItsOwnButtonOffWasStillTaken) {
    // A close button whose menu turns its buttons off as it begins to hide.
    Button& covered = Get<Button>("Canvas/Menu/Covered");
    covered.onClick.AddListener([&covered] { covered.interactable = false; });
    UITree::Find(world, "Canvas/Popup")->SetActive(false);
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Covered").ToString(), "tapped Covered");
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Covered").ToString(), "not interactable Covered");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Menu/Covered"}));
}

// Follows the list's position, 1 at the top and 0 at the bottom, through a long drag, its glide,
// the clamping at the top and a move too short to be a drag.
TEST_F(EventSystemTest, ADragPastTheThresholdScrollsTheListAndClicksNothing) {
    UITree::Find(world, "Canvas/Popup")->SetActive(false);
    ScrollRect& list = Get<ScrollRect>("Canvas/Menu/List");
    std::vector<float> heard;
    list.onValueChanged.AddListener([&](float, float y) { heard.push_back(y); });
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f) << "at the top";
    // 20 rows of 100 with 10 between: 2190 high, 1590 more than the viewport shows.
    EXPECT_EQ(Get<RectTransform>("Canvas/Menu/List/Viewport/Content").rect().height, 2190.0f);

    // The press lands on a row's button. Once the move passes the threshold the list takes it
    // over, so the outcome names the list and the row gets no click.
    const UITree::Outcome drag = UITree::Drag(world, "Canvas/Menu/List/Viewport/Content/Row02", {0.0f, 300.0f});
    EXPECT_EQ(drag.ToString(), "dragged List");
    EXPECT_TRUE(clicks.empty());
    // Up by the drag less its first step (the drag begins once past the threshold), then on by its glide.
    const float released = list.verticalNormalizedPosition();
    // Of the 300 dragged, 30 is allowed for the first step. The remaining 270 of 1590 is about
    // 0.17, so the position is at most about 0.83; the glide may already have carried it lower.
    EXPECT_LE(released, 1.0f - 270.0f / 1590.0f + 1e-4f);
    EXPECT_FALSE(heard.empty());
    // Long enough for the glide to run out, as the zero velocity below confirms.
    world.Run(300);
    EXPECT_LT(list.verticalNormalizedPosition(), released) << "it glides on";
    EXPECT_EQ(list.velocity(), glm::vec2(0.0f)) << "and stops";
    list.SetVerticalNormalizedPosition(5.0f);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f) << "clamped to the top";
    // A drag past the end stops at it; a short move is still a tap.
    UITree::Drag(world, "Canvas/Menu/List/Viewport/Content/Row02", {0.0f, -400.0f});
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f);
    // Clears any remaining speed, so the rows are at rest when the next press aims at one of them.
    list.StopMovement();
    // A move of (6, 6) is about 8.5 long, which stays under the threshold, so the release clicks
    // the row.
    EXPECT_EQ(UITree::Drag(world, "Canvas/Menu/List/Viewport/Content/Row02", {6.0f, 6.0f}).ToString(), "tapped Row02");

    // Switched off, the list takes no drags: a drag of a row is a press that slides off it, released without
    // a click.
    list.SetEnabled(false);
    // The outcome still names the row that took the press. Only the click log shows that no click
    // followed: its single entry comes from the short drag above.
    EXPECT_EQ(UITree::Drag(world, "Canvas/Menu/List/Viewport/Content/Row02", {0.0f, 300.0f}).ToString(),
              "tapped Row02");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Menu/List/Viewport/Content/Row02"})) << "released off it";
}

// The engine reports a simple tap whether or not the UI lies under it, and marks which it was, so
// that code listening for taps on the scene can leave out those meant for a button.
TEST_F(EventSystemTest, TheEnginesSimpleTapsAskWhetherThePointIsOverTheUI) {
    UITree::Find(world, "Canvas/Popup")->SetActive(false);
    std::vector<bool> overUI;
    Platform::Engine::Gestures::Of(world).AddSimpleTapListener(
        [&](const Platform::Engine::SimpleTap& tap) { overUI.push_back(tap.overUI); });
    const glm::vec2 button = UITree::CentreOf(*UITree::Find(world, "Canvas/Menu/Covered"));
    // The first tap lands on a button, so it both clicks and is reported as over the UI; the
    // second does neither.
    UITree::TapAt(world, button);
    UITree::TapAt(world, button + glm::vec2(-400.0f, 0.0f)); // beside it: only the veil, which lets taps through
    EXPECT_EQ(overUI, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Menu/Covered"}));
    const EventSystem* system = EventSystem::current(world);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsPointerOverGameObject(button));
}

// Every pointer notice an element hears, in order, and whether it came unused.
class Probe : public Platform::Engine::Component,
              public Platform::Engine::IPointerDownHandler,
              public Platform::Engine::IPointerUpHandler,
              public Platform::Engine::IPointerEnterHandler,
              public Platform::Engine::IPointerExitHandler,
              public Platform::Engine::IPointerClickHandler {
public:
    std::vector<std::string> heard;
    void OnPointerDown(PointerEventData& e) override { Hear("down", e); }
    void OnPointerUp(PointerEventData& e) override { Hear("up", e); }
    void OnPointerEnter(PointerEventData& e) override { Hear("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Hear("exit", e); }
    void OnPointerClick(PointerEventData& e) override { Hear("click", e); }

private:
    // Marks each notice used after logging it. The module resets the data before each send, so a
    // missing reset would show up as "(used)" on the next entry.
    void Hear(const char* what, PointerEventData& e) {
        heard.push_back(e.used() ? std::string(what) + " (used)" : what);
        e.Use();
    }
};

// Pins the order in which StandaloneInputModule sends its notices, first for a tap in place and
// then for a press that slides away.
TEST_F(EventSystemTest, AnElementHearsThePointerComeGoDownUpAndClickInOrder) {
    UITree::Find(world, "Canvas/Popup")->SetActive(false);
    SceneObject& pad = world.CreateObject("Pad", UITree::Find(world, "Canvas/Menu"));
    pad.AddComponent<RectTransform>().SetAnchoredPosition({0.0f, -400.0f});
    // Gives the raycast something to hit; the probe only listens.
    pad.AddComponent<Image>();
    Probe& probe = pad.AddComponent<Probe>();
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Pad").ToString(), "tapped Pad");
    // The enter comes first because the press updates the hover before it sends pointer-down. The
    // release sends up, then click, and leaves the hovered objects last.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    // Sliding off before the release: it hears the finger leave, then the release, and no click.
    probe.heard.clear();
    // The pad handles no drags, so nothing takes the press over. The exit comes while the pointer
    // is still held, and the release still goes to the pad that was pressed.
    UITree::Drag(world, "Canvas/Menu/Pad", {300.0f, 0.0f}, 3);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"enter", "down", "exit", "up"}));
}

// A module that lets only one object take taps, as a tutorial's filter does, and says what it was asked.
class OneObjectModule : public StandaloneInputModule {
public:
    std::string only;
    std::vector<std::string> asked;

protected:
    bool AllowPress(SceneObject& target, PointerEventData&) override { return Ask("press", target); }
    bool AllowRelease(SceneObject& target, PointerEventData&) override { return Ask("release", target); }
    bool AllowClick(SceneObject& target, PointerEventData&) override { return Ask("click", target); }
    bool AllowDrop(SceneObject& target, PointerEventData&) override { return Ask("drop", target); }

private:
    // Logs the question before answering it, so refused notices appear in asked as well.
    bool Ask(const char* what, const SceneObject& target) {
        asked.push_back(std::string(what) + " " + target.name());
        return target.name() == only;
    }
};

// Puts a filtering module in place of the standard one and checks that its hooks are asked, and
// obeyed, for taps and for drags.
TEST_F(EventSystemTest, AReplacedInputModuleFiltersPressesReleasesAndClicks) {
    SceneObject& events = *UITree::Find(world, "EventSystem");
    // The standard module is switched off so that the event system picks the new one; the
    // assertion below stops the test if it does not.
    events.GetComponent<StandaloneInputModule>()->SetEnabled(false);
    OneObjectModule& module = events.AddComponent<OneObjectModule>();
    ASSERT_EQ(EventSystem::current(world)->currentInputModule(), &module);

    // Any name other than Ok would do here, since it makes the filter refuse everything the tap
    // asks for.
    module.only = "Off";
    EXPECT_EQ(UITree::Tap(world, "Canvas/Popup/Ok"), Result::Filtered);
    // A refused press does not end the sequence: the release and the click are still asked about.
    // There is one press question only, as no object from Ok upwards handles drags.
    EXPECT_EQ(module.asked, (std::vector<std::string>{"press Ok", "release Ok", "click Ok"}));
    EXPECT_TRUE(clicks.empty());
    module.only = "Ok";
    EXPECT_EQ(UITree::Tap(world, "Canvas/Popup/Ok").ToString(), "tapped Ok");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Popup/Ok"}));
    // A drag's target is asked too: held back, the list does not move.
    module.only = "Row02";
    ScrollRect& list = Get<ScrollRect>("Canvas/Menu/List");
    // The row may take the press but the list may not, so the drag never gets a target. The popup
    // is already closed by the OK tap above.
    UITree::Drag(world, "Canvas/Menu/List/Viewport/Content/Row02", {0.0f, 300.0f});
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f);
}

// Counts the frames in which a component sees the key go down. Three further frames after the
// press must leave the count at one, so the key is neither missed nor reported twice.
TEST_F(EventSystemTest, TheBackKeyIsDownForOneFrame) {
    struct KeyProbe : Platform::Engine::Component {
        int seen = 0;
        void Update() override { seen += Platform::Engine::Keyboard::Of(world()).GetKeyDown("escape") ? 1 : 0; }
    };
    KeyProbe& probe = world.CreateObject("Keys").AddComponent<KeyProbe>();
    world.Step();
    UITree::PressBack(world);
    world.Run(3);
    EXPECT_EQ(probe.seen, 1);
}

} // namespace
