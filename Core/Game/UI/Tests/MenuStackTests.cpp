/*
 * Drives a UI system's menu stack from outside and checks what a player would meet: which menus
 * are stacked, their sorting orders, who has focus, what a tap or the back key reaches, and which
 * refusals are logged. A test makes a request on ui, then runs frames, because shows and hides are
 * sequences that take time to play. Play lets them finish, while world.Step and world.Run stop
 * partway to look inside a transition. The input filter ties the tests together, as it is locked
 * during a transition and must be empty again afterwards for taps to land.
 */
#include "Core/Game/UI/InputConstants.h"
#include "Core/Game/UI/Tests/MenuStackFixture.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/ParticleSystemRenderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::UI;
using namespace Tamsel::Core::UI::Testing;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::UI::UITree;
using Names = std::vector<std::string>;

// Push and Pop return only after the transition has had time to play. A test that needs the middle
// of one calls ui directly and steps the world itself.
class MenuStackTest : public MenuStackFixture {
protected:
    // Orders run from the bottom menu to the top one, so they line up index by index with the
    // names from Stack().
    std::vector<int> Orders() {
        std::vector<int> orders;
        for (const Tamsel::Core::UI::Menu* m : ui->MenusStack()) orders.push_back(m->SortingOrder());
        return orders;
    }
    void Push(std::string_view name) {
        ui->ShowMenu(Menu(name));
        Play();
    }
    // Also used for hides that must be refused; the frames still run, so a wrongly accepted hide
    // would show up in the stack.
    void Pop(std::string_view name) {
        ui->HideMenu(Menu(name));
        Play();
    }
    // Empties the stack between table cases. The count of 3 covers A, B and C and ends the loop
    // even if a hide is refused and the top menu stays.
    void PopAll() {
        for (int left = 3; left > 0 && ui->TopMostMenu(); --left) {
            ui->HideTopMostMenu();
            Play();
        }
        // A fatal assertion needs a void function, and it returns from this helper only, not from
        // the calling test.
        ASSERT_TRUE(Stack().empty());
    }
};

TEST_F(MenuStackTest, PushesAndPopsSortTheStackAndRefusalsOnlyLog) {
    // One row of the script. The expected stack and orders are the whole state after the step, not
    // a change to it.
    struct Step {
        const char* what;
        std::function<void()> act;
        Names stack;
        std::vector<int> orders;
        const char* logged = nullptr; // a line the step logs
        LogType level = LogType::Log;
    };
    // The rows depend on their order, since each starts from the stack the previous one left. From
    // the second push of B on, every request is refused, so the stack stays at A, B with orders
    // 100 and 101.
    const Step steps[] = {
        {"push A onto the empty stack", [&] { Push("A"); }, {"A"}, {100}},
        {"push B", [&] { Push("B"); }, {"A", "B"}, {100, 101}},
        {"push C", [&] { Push("C"); }, {"A", "B", "C"}, {100, 101, 102}},
        {"pop back to one", [&] { Pop("C"), Pop("B"); }, {"A"}, {100}},
        {"push B again", [&] { Push("B"); }, {"A", "B"}, {100, 101}},
        {"push a stacked menu",
         [&] { Push("B"); },
         {"A", "B"},
         {100, 101},
         "#UI# Menu is already somewhere in the menus stack. It can't be shown again."},
        {"push the visible main menu",
         [&] { ui->ShowMenu(Main()), Play(); },
         {"A", "B"},
         {100, 101},
         "#UI# Menu is already somewhere in the menus stack. It can't be shown again."},
        {"hide a menu below the top",
         [&] { Pop("A"); },
         {"A", "B"},
         {100, 101},
         "#UI# Menu A (FixtureMenu) is not the top most menu. Ignoring hide command. You should close menus in "
         "order from top to bottom.",
         LogType::Error},
        {"hide a menu not stacked",
         [&] { Pop("C"); },
         {"A", "B"},
         {100, 101},
         "#UI# Menu C (FixtureMenu) is not on the menus stack. Ignoring the hide command.",
         LogType::Error},
    };
    for (const Step& step : steps) {
        // A new capture for each step, because two rows expect the same "already somewhere" line
        // and each has to produce its own.
        LogCapture log;
        step.act();
        EXPECT_EQ(Stack(), step.stack) << step.what;
        EXPECT_EQ(Orders(), step.orders) << step.what;
        EXPECT_EQ(input->clickableObject, "") << step.what << ": the filter is clear once it has played";
        // A row without a logged line passes here whatever it logs; null means unchecked, not
        // silent.
        EXPECT_TRUE(!step.logged || log.Contains(step.logged, step.level)) << step.what;
    }
    EXPECT_EQ(ui->TopMostMenu(), &Menu("B"));
    EXPECT_EQ(Tap("Canvas/UI/Menus/B/Act"), "tapped Act");
    EXPECT_EQ(Tap("Canvas/UI/Menus/A/Act"), "blocked by Backdrop") << "B draws over A";
    EXPECT_EQ(Tap("Canvas/UI/MainMenu/Open"), "blocked by Backdrop");
}

TEST_F(MenuStackTest, ACoveredMenuKeepsItsFocusAndSubscriptionsAndGainsFocusAgainWhenRevealed) {
    Push("A");
    FixtureMenu& a = Menu("A");
    EXPECT_TRUE(a.HasFocus());
    EXPECT_EQ(a.subscriptions, 1);
    EXPECT_EQ(a.gainedFocus, 1);
    // Drops the hooks from pushing A, so the list compared below starts with B. It then also shows
    // that covering and revealing A runs no show or hide hook for A.
    ui->hooks.clear();

    Push("B");
    EXPECT_TRUE(a.HasFocus()) << "covered, not unfocused";
    EXPECT_EQ(a.subscriptions, 1);
    EXPECT_TRUE(Menu("B").HasFocus());
    Pop("B");
    EXPECT_EQ(a.gainedFocus, 2) << "revealed: its focus hook runs once more";
    EXPECT_EQ(a.subscriptions, 1) << "resubscribed, never twice";
    EXPECT_FALSE(Menu("B").HasFocus());
    EXPECT_EQ(Menu("B").subscriptions, 0);
    EXPECT_FALSE(Menu("B").gameObject().activeSelf());
    EXPECT_EQ(ui->hooks, (Names{"show started B", "show finished B", "hide started B", "hide finished B"}));

    // Ticks reach the main menu and the top menu only.
    Push("B");
    // Zeroed after the push has played, since the frames of the transition tick menus too.
    for (FixtureMenu* m : {&Main(), &a, &Menu("B")}) m->ticks = 0;
    const float shownFor = Menu("B").VisibleElapsedTime();
    world.Run(10);
    EXPECT_EQ(Main().ticks, 10);
    EXPECT_EQ(Menu("B").ticks, 10);
    EXPECT_EQ(a.ticks, 0);
    // Ten frames of 1/60 s add about 0.1667 s; the tolerance absorbs float rounding from summing
    // them.
    EXPECT_NEAR(Menu("B").VisibleElapsedTime() - shownFor, 10.0f / 60.0f, 1e-4f);
}

TEST_F(MenuStackTest, ATapDuringATransitionIsFilteredAndLandsAfterIt) {
    int acts = 0;
    Get<Platform::UI::Button>("Canvas/UI/Menus/A/Act").onClick.AddListener([&] { ++acts; });
    ui->ShowMenu(Menu("A"));
    // One frame starts the show without finishing it, which leaves the filter locked for the tap
    // below.
    world.Step();
    EXPECT_EQ(input->clickableObject, InputConstants::LOCK_ALL_FILTER);
    EXPECT_EQ(Tap("Canvas/UI/Menus/A/Act"), "filtered");
    Play();
    EXPECT_EQ(Tap("Canvas/UI/Menus/A/Act"), "tapped Act");
    // One click from two taps: the filtered tap was dropped, not kept and delivered after the
    // unlock.
    EXPECT_EQ(acts, 1);

    ui->HideMenu(Menu("A"));
    EXPECT_EQ(input->clickableObject, InputConstants::LOCK_ALL_FILTER) << "locked from the request on";
    Play();
    EXPECT_EQ(input->clickableObject, "");
    EXPECT_EQ(Tap("Canvas/UI/MainMenu/Open"), "tapped Open");
}

TEST_F(MenuStackTest, TwoPushesInOneFramePutTheNewerMenuOnTop) {
    ui->ShowMenu(Menu("A"));
    // No frame runs between the requests, so the second arrives before the first show has played.
    // It must still be carried out, and above A.
    ui->ShowMenu(Menu("B"));
    Play();
    EXPECT_EQ(Stack(), (Names{"A", "B"}));
    EXPECT_EQ(Orders(), (std::vector<int>{100, 101}));
    EXPECT_EQ(Tap("Canvas/UI/Menus/B/Act"), "tapped Act");
    EXPECT_EQ(Tap("Canvas/UI/Menus/A/Act"), "blocked by Backdrop");
}

TEST_F(MenuStackTest, ResortingMovesNestedCanvasesAndParticleRenderersWithTheMenuInactiveOnesToo) {
    Platform::Engine::SceneObject& a = Menu("A").gameObject();
    auto& glow = world.CreateObject("Glow", &a).AddComponent<Platform::UI::Canvas>();
    // With overrideSorting set, the nested canvas sorts by its own order, so it would stay behind
    // if only the menu's canvas were changed.
    glow.overrideSorting = true;
    glow.sortingOrder = 5;
    Platform::Engine::SceneObject& sparks = world.CreateObject("Sparks", &a);
    sparks.SetActive(false);
    auto& particles = sparks.AddComponent<Platform::Engine::ParticleSystemRenderer>();
    particles.sortingOrder = 3;

    Push("A");
    EXPECT_EQ(Menu("A").SortingOrder(), 100);
    // Nested orders act as offsets from the menu's base: 100 + 5 for the canvas and 100 + 3 for
    // the inactive renderer.
    EXPECT_EQ(glow.sortingOrder, 105);
    EXPECT_EQ(particles.sortingOrder, 103);
    // The old base has to come off before the new one goes on: 105 - 100 + 90 = 95. Adding 90 to
    // the current value would give 195.
    Menu("A").ChangeSortOrder("UI", 90);
    EXPECT_EQ(glow.sortingOrder, 95);
    EXPECT_EQ(particles.sortingOrder, 93);
}

TEST_F(MenuStackTest, TheBackKeyReachesTheTopMenuOnlyWhenTheFilterLetsItThrough) {
    int extraCloseListener = 0;
    // A listener of the test's own shows whether the back key goes through the button's click
    // event or hides the menu directly.
    Get<Platform::UI::Button>("Canvas/UI/Menus/A/Close").onClick.AddListener([&] { ++extraCloseListener; });
    struct Case {
        const char* what;
        std::function<void()> before; // with A pushed and played
        Names stackAfter;
        int closeButtonClicks; // of A's close button, heard by a listener of its own
        int quitPopups = 0;
    };
    // The first two rows leave the stack to stand because the filter holds the key back. C has no
    // close button, so its row expects the menu hidden with no click on A's button.
    const Case cases[] = {
        {"during a push", [&] { ui->ShowMenu(Menu("B")), world.Step(); }, {"A", "B"}, 0},
        {"under another filter name", [&] { input->clickableObject = "Act"; }, {"A"}, 0},
        {"under the back button's name", [&] { input->clickableObject = InputConstants::BACK_BUTTON_NAME; }, {}, 1},
        {"with a close button: its every listener", [] {}, {}, 1},
        {"without a close button", [&] { Push("C"); }, {"A"}, 0},
        {"on an empty stack", [&] { Pop("A"); }, {}, 0, 1},
    };
    for (const Case& c : cases) {
        Push("A");
        // The counters are cleared after the push and before the case's own setup, so they cover
        // just what follows.
        extraCloseListener = 0;
        ui->quitPopups = 0;
        c.before();
        UITree::PressBack(world);
        Play();
        // Clears a filter name that a case set itself, which would otherwise reach into the next
        // case.
        input->Unlock();
        EXPECT_EQ(Stack(), c.stackAfter) << c.what;
        EXPECT_EQ(ui->quitPopups, c.quitPopups) << c.what;
        EXPECT_EQ(extraCloseListener, c.closeButtonClicks) << c.what;
        PopAll();
    }
}

TEST_F(MenuStackTest, ACloseEventHidesTheTopMenuAndIsRefusedFromBelow) {
    Push("A");
    Push("B");
    LogCapture log;
    // Called directly, because a tap could not get to A's button through the backdrop of B.
    Menu("A").OnCloseButtonClicked();
    Play();
    EXPECT_EQ(Stack(), (Names{"A", "B"}));
    EXPECT_TRUE(log.Contains("#UI# Received close button event from a menu that's not at the top. Ignoring it.",
                             LogType::Error));
    UITree::Tap(world, "Canvas/UI/Menus/B/Close");
    Play();
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_TRUE(log.Contains("#UI# Received close button event from the top most menu. Hiding it."));
}

TEST_F(MenuStackTest, HidingTheTopMenuAsynchronouslyCompletesWhenItsSequenceHasPlayed) {
    EXPECT_TRUE(ui->HideTopMostMenuAsync().IsCompleted()) << "nothing to hide";

    ui->ShowMenu(Menu("A"));
    world.Step();
    LogCapture log;
    // The hide is refused since A is still being shown, yet the returned task has to end in
    // success so that a caller waiting on it is not stuck.
    auto refused = ui->HideTopMostMenuAsync();
    EXPECT_FALSE(refused.IsCompleted());
    // Seven frames are about 0.117 s, just past the 100 ms.
    world.Run(7);
    EXPECT_TRUE(refused.IsSucceeded()) << "the one-callback sequence played, and 100 ms went by";
    EXPECT_TRUE(log.Contains("is transitioning. Ignoring hide command", LogType::Error));
    // Lets the show of A finish; a hide requested before that would be refused again.
    Play();
    EXPECT_EQ(Stack(), (Names{"A"}));

    auto hidden = ui->HideTopMostMenuAsync();
    world.Run(7);
    EXPECT_FALSE(hidden.IsCompleted()) << "the hide takes 0.2 s";
    // Together with the 7 frames above this makes 19, about 0.317 s, which covers the 0.2 s hide
    // with room to spare.
    world.Run(12);
    EXPECT_TRUE(hidden.IsSucceeded());
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Menu("A").IsVisible());
}

TEST_F(MenuStackTest, TheMainMenuHidesAndShowsWithItsFocus) {
    FixtureMenu& main = Main();
    EXPECT_TRUE(main.IsVisible());
    EXPECT_TRUE(main.HasFocus());
    bool hidden = false, shown = false;
    ui->HideMainMenu([&] { hidden = true; });
    EXPECT_FALSE(main.HasFocus()) << "at once";
    EXPECT_FALSE(hidden);
    Play();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(main.IsVisible());
    ui->ShowMainMenu([&] { shown = true; });
    world.Step();
    EXPECT_FALSE(main.HasFocus()) << "only once its show ends";
    Play();
    EXPECT_TRUE(shown && main.HasFocus());
    // Reset so that the next check can only be met by the second call, which must run its callback
    // before returning, as no frame passes.
    shown = false;
    ui->ShowMainMenu([&] { shown = true; });
    EXPECT_TRUE(shown) << "visible already: only the callback";
    // The callback is optional, also on the path for a menu that is already visible.
    ui->ShowMainMenu();
}

// Checks the filter's decision alone, on a module that is built here and handed its targets
// directly. The return value says whether the target may be tapped, and main says whether the tap
// counts as the one the filter was waiting for.
TEST(InputFilterTest, WhatMayBeTappedAsATable) {
    Platform::Engine::World world;
    Platform::Engine::SceneObject& act = world.CreateObject("Act");
    Platform::Engine::SceneObject& pointer = world.CreateObject("Pointer");
    FilteredInputModule module;
    module.clickableWithoutCallbackObjects = {"Pointer"};
    struct Case {
        const char* what;
        const char* filter;
        const Platform::Engine::SceneObject* target;
        bool pressed, released;
        bool clickable, main;
    };
    const Case cases[] = {
        {"no target", "", nullptr, true, false, false, false},
        {"neither pressed nor released", "", &act, false, false, false, false},
        {"no filter", InputConstants::NO_FILTER, &act, true, false, true, true},
        {"the same name", "Act", &act, false, true, true, true},
        {"a name without callback", "Act", &pointer, true, false, true, false},
        {"another name", "Other", &act, true, false, false, false},
        {"the lock", InputConstants::LOCK_ALL_FILTER, &act, true, true, false, false},
    };
    for (const Case& c : cases) {
        module.clickableObject = c.filter;
        // Starts as the opposite of the expected value, so the call has to write the output in
        // every row, including those where it returns false.
        bool main = !c.main;
        EXPECT_EQ(module.IsClickable(c.target, c.pressed, c.released, main), c.clickable) << c.what;
        EXPECT_EQ(main, c.main) << c.what;
    }
    module.Lock();
    EXPECT_TRUE(module.isFilterEnabled());
    module.Unlock();
    EXPECT_FALSE(module.isFilterEnabled()) << "cleared to empty: no filter";
}

TEST_F(MenuStackTest, TheFilterLetsOnlyItsObjectTakeATapAndSaysWhenOneWasHandled) {
    Push("A");
    std::vector<std::string> heard;
    Get<Platform::UI::Button>("Canvas/UI/Menus/A/Act").onClick.AddListener([&] { heard.push_back("click"); });
    // Both callbacks and the click write to one list, which makes their relative order testable.
    input->onTouchHandled = [&] { heard.push_back("handled"); };
    input->onTouchUnhandled = [&] { heard.push_back("unhandled"); };
    input->clickableObject = "Act";
    EXPECT_EQ(Tap("Canvas/UI/Menus/A/Close"), "filtered");
    EXPECT_EQ(Tap("Canvas/UI/Menus/A/Act"), "tapped Act");
    EXPECT_EQ(heard, (Names{"unhandled", "click", "handled"})) << "handled once the click is delivered";
    input->clickableObject = "Nothing";
    // Act is now let through by the exception list and not by the filter's name, so its click
    // arrives but neither touch callback runs.
    input->clickableWithoutCallbackObjects = {"Act"};
    heard.clear();
    EXPECT_EQ(Tap("Canvas/UI/Menus/A/Act"), "tapped Act");
    EXPECT_EQ(heard, (Names{"click"}));
    input->clickableObject.clear();
    UITree::Tap(world, "Canvas/UI/Menus/A/Close");
    Play();
    EXPECT_TRUE(Stack().empty());
}

// The expected header height doubles as the expected verdict: 0 means the screen counts as having
// a notch, 80 means it does not.
TEST_F(MenuStackTest, TheNotchRuleAtThreeScreens) {
    struct Case {
        const char* what;
        int width, height;
        Platform::Engine::Rect safeArea;
        bool editor;
        glm::vec2 header, menus;
    };
    // The notch row leaves 2436 - 2202 = 234 pixels outside the safe area, about 9.6 % of the
    // height; the small inset leaves 70 of 1920, about 3.6 %. The last two rows have the same
    // screen and full safe area, so only the editor flag makes the tall shape count as a notch.
    const Case cases[] = {
        {"a phone without notch", 1080, 1920, {0, 0, 1080, 1920}, false, {0, 80}, {0, 40}},
        {"a notch over 5 % of the height", 1125, 2436, {0, 102, 1125, 2202}, false, {0, 0}, {0, 0}},
        {"a small inset", 1080, 1920, {0, 0, 1080, 1850}, false, {0, 80}, {0, 40}},
        {"a tall screen", 886, 1920, {0, 0, 886, 1920}, false, {0, 80}, {0, 40}},
        {"a tall screen in the editor", 886, 1920, {0, 0, 886, 1920}, true, {0, 0}, {0, 0}},
    };
    auto& topBar = Get<Platform::UI::RectTransform>("Canvas/UI/TopBar");
    auto& menus = Get<Platform::UI::RectTransform>("Canvas/UI/Menus");
    for (const Case& c : cases) {
        Platform::Engine::Screen::SetResolution(c.width, c.height);
        Platform::Engine::Screen::SetSafeArea(c.safeArea);
        UISystem::SetRunningInEditor(c.editor);
        LogCapture log;
        // Runs again on the same UI for each row, so it must set positions and not add to them:
        // two rows in succession expect 80, not 80 and then 160.
        ui->Initialize();
        EXPECT_EQ(UISystem::HasNotch(), c.header.y == 0.0f) << c.what;
        EXPECT_EQ(topBar.anchoredPosition(), c.header) << c.what;
        EXPECT_EQ(menus.anchoredPosition(), c.menus) << c.what;
        // Without a notch the menus area is 1920 + 80 = 2000 high, and its shift of 40 is half of
        // the added height.
        EXPECT_FLOAT_EQ(menus.sizeDelta().y, c.header.y + 1920.0f) << c.what;
        EXPECT_TRUE(log.Contains(c.header.y == 0.0f ? "#UI# Adjusting UI for notch device."
                                                    : "#UI# Adjusting ui for non-notch device."))
            << c.what;
    }
    // Still on the last row's screen, whose safe area spans the full width of 886.
    EXPECT_FLOAT_EQ(UISystem::CalculateSafeResolutionHorizontalDelta(), 0.0f);
}

} // namespace
