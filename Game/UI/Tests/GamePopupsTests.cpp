/*
 * Drives the popups and the loading screen through real frames and pins down when they show, hide
 * and call back. Each test gets a controller from the container or the loading screen from the UI
 * system, asks for a show, runs frames, and reads texts, alphas, positions and the menu stack from
 * the scene. Much of it is about timing: a callback must wait for the end of a transition, so many
 * checks come in pairs, one before the frames run and one after. Callbacks and fake data services
 * live on the test's stack, so the frames that use them have to run inside the test.
 */
#include "Game/UI/Animations/SlideBottomMenuAnimation.h"
#include "Game/UI/Popups/BrovanLoadingScreen.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Game/UI/Popups/GenericPopupController.h"
#include "Game/UI/Popups/IFinishWaitPopupDataService.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Game/UI/Popups/NewVersionBrovan2PopupController.h"
#include "Game/UI/Tests/GameMenusFixture.h"
#include "Platform/Engine/Animator.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using namespace Tamsel::Brovan::Game::UI::Testing;
using Names = std::vector<std::string>;
using Platform::UI::UITree;

class GamePopupsTest : public GameMenusFixture {
protected:
    // Tests rely on a second resolve giving the same controller: one call shows the finish-wait
    // popup and a later call hides it.
    template <class T>
    T& Controller() {
        return container.Resolve<T>();
    }
    // Content("FinishWaitPopup", "Finish/Price") gives
    // "Canvas/UI/Menus/FinishWaitPopup/Content/Finish/Price". Buttons that sit directly under a
    // popup, such as Continue, need MenuPath instead.
    std::string Content(std::string_view popup, std::string_view child) {
        return MenuPath(popup) + "/Content/" + std::string(child);
    }
};

// Shows the same popup three times with other flags. The first flag decides whether Close is shown
// and the second whether the icon is, as the checks after each show confirm.
TEST_F(GamePopupsTest, TheGenericPopupConfirmsOnlyOnceHiddenAndNeverOnTheBackKey) {
    int confirmed = 0;
    auto& popup = Controller<GenericPopupController>();
    popup.ShowMenu(
        "Title", "Message", "OK", [&] { ++confirmed; }, false, true, "");
    Play();
    EXPECT_EQ(UITree::TextOf(world, Content("GenericPopup", "Title")), "Title");
    EXPECT_EQ(UITree::TextOf(world, Content("GenericPopup", "ConfirmLabel")), "OK");
    EXPECT_EQ(UITree::SpriteOf(world, Content("GenericPopup", "Icon")), "icon_info");
    EXPECT_FALSE(UITree::IsShown(world, Content("GenericPopup", "Close")));
    // The generic popup takes the HUD away, unlike the loading popup, which leaves it visible.
    EXPECT_FALSE(ui->MainMenu()->IsVisible());
    Tap(Content("GenericPopup", "Confirm"));
    // The tap only starts the hide. The callback must still be unheard here and come once the hide
    // has played.
    EXPECT_EQ(confirmed, 0);
    Play();
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Stack().empty());

    popup.ShowMenu(
        "Title", "Message", "OK", [&] { ++confirmed; }, true, true, "icon_gems");
    Play();
    EXPECT_EQ(UITree::SpriteOf(world, Content("GenericPopup", "Icon")), "icon_gems");
    EXPECT_TRUE(UITree::IsShown(world, Content("GenericPopup", "Close")));
    // Backing out closes the popup but must not confirm, so the count stays at the 1 left by the
    // first round.
    UITree::PressBack(world);
    Play();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(confirmed, 1);

    // An empty callback is allowed: Confirm then just closes the popup.
    popup.ShowMenu("Title", "Message", "OK", {}, false, false, "");
    Play();
    EXPECT_FALSE(UITree::IsShown(world, Content("GenericPopup", "Icon")));
    Tap(Content("GenericPopup", "Confirm"));
    Play();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(GamePopupsTest, TheShowUpTakesAFifthOfASecondWithItsFadesAlongside) {
    // Over another menu, so that the HUD's own hide is not part of the show.
    ui->ShowMenu(Menu("Bare"));
    Play();
    Controller<GenericPopupController>().ShowMenu("T", "M", "OK", {}, false, false, "");
    auto& popup = Get<GenericPopup>(MenuPath("GenericPopup"));
    float shown = 0.0f;
    // Adds up frame times until the popup reports itself visible. The cap of 60 frames ends the
    // loop if it never does, and the next check then fails instead of the test hanging.
    for (int frame = 0; frame < 60 && !popup.IsVisible(); ++frame) {
        world.Step();
        shown += world.time().deltaTime();
    }
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_NEAR(shown, 0.2f, 0.05f);
    // Read on the very frame the show ended, with no further Play: both fades must already be
    // complete and not outlast the show.
    EXPECT_EQ(Get<Platform::UI::CanvasGroup>(MenuPath("GenericPopup") + "/Backdrop").alpha, 1.0f);
    EXPECT_EQ(Get<Platform::UI::CanvasGroup>(MenuPath("GenericPopup") + "/Content").alpha, 1.0f);
}

TEST_F(GamePopupsTest, TheLoadingPopupIsDeafToTheBackKeyAndItsCloseButtonAndLeavesTheHud) {
    auto& loading = Controller<LoadingPopupController>();
    loading.ShowMenu();
    Play();
    EXPECT_TRUE(ui->MainMenu()->IsVisible());
    // Neither the back key nor the popup's own button may take it off the stack; only the HideMenu
    // call further down does.
    UITree::PressBack(world);
    Play();
    Tap(MenuPath("LoadingPopup") + "/Close");
    Play();
    EXPECT_EQ(Stack(), Names{"LoadingPopup"});
    bool hidden = false;
    // Appended to the sequence that HideMenu returns, so it runs after the hide's own steps.
    loading.HideMenu().AppendCallback([&] { hidden = true; });
    Play();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(ui->MainMenu()->IsVisible());
}

TEST_F(GamePopupsTest, WhatWaitsBehindTheLoadingPopupGoesOnOnlyOnceItHasShown) {
    auto& loading = Controller<LoadingPopupController>();
    Names steps;
    LoadingPopupController::ShowThen(&loading, [&] { steps.push_back("sent"); });
    // ShowThen must not call back from inside the call, even though the popup was asked for at
    // once.
    EXPECT_TRUE(steps.empty());
    world.Step();
    EXPECT_TRUE(steps.empty()) << "the popup is still fading in";
    Play();
    EXPECT_EQ(steps, Names{"sent"});
    EXPECT_TRUE(Get<LoadingPopup>(MenuPath("LoadingPopup")).IsVisible());
    LoadingPopupController::HideThen(&loading, [&] { steps.push_back("answered"); });
    Play();
    EXPECT_EQ(steps, (Names{"sent", "answered"}));
    EXPECT_TRUE(Stack().empty());
    // Without the game's UI the wait is over at once.
    LoadingPopupController::ShowThen(nullptr, [&] { steps.push_back("at once"); });
    // No frame has run since the call, so with a null controller the callback must have run inside
    // it.
    EXPECT_EQ(steps.back(), "at once");
}

// A purchase flow may answer before the popup's show has begun or ended, hide it twice, or hide it without
// having shown it: each flow still goes on, once, and the popup ends hidden and off the stack.
TEST_F(GamePopupsTest, AHideAskedAtAnyPointOfTheLoadingPopupsLifeEndsTheFlowAndLeavesItHidden) {
    // One timing of show and hides: how many frames run after the show is asked, how often a hide
    // is asked, and how many frames follow each hide.
    struct Case {
        const char* name;
        int framesAfterShow; // -1: never shown
        int hides;
        int framesBetweenHides;
    };
    // All cases run in one world with one controller, so each starts from what the last left
    // behind. The idle and empty-stack checks at the end of a case are thus also the starting
    // condition of the next.
    for (const Case& c : {Case{"before the show plays", 0, 1, 0}, Case{"while the show plays", 1, 1, 0},
                          Case{"twice while the show plays", 1, 2, 0}, Case{"while the hide plays", 120, 2, 1},
                          Case{"never shown", -1, 1, 0}, Case{"never shown, twice", -1, 2, 0}}) {
        SCOPED_TRACE(c.name);
        auto& loading = Controller<LoadingPopupController>();
        Names steps;
        // 0 still asks for a show, but no frame runs before the hide; only -1 leaves the show out.
        // With 120 frames the show is long over, so the first hide begins directly and the second
        // lands one frame into it.
        if (c.framesAfterShow >= 0) {
            LoadingPopupController::ShowThen(&loading, [&] { steps.push_back("shown"); });
            for (int i = 0; i < c.framesAfterShow; ++i) world.Step();
        }
        for (int i = 0; i < c.hides; ++i) {
            // The index is captured by value because the callback may run after the loop has moved
            // on. steps is captured by reference, so each flow has to end within the Play below,
            // before the list goes out of scope.
            LoadingPopupController::HideThen(&loading, [&steps, i] { steps.push_back("hidden " + std::to_string(i)); });
            for (int f = 0; f < c.framesBetweenHides; ++f) world.Step();
        }
        Play();
        // Each flow once; a later hide that waited on the popup's own may end first.
        std::sort(steps.begin() + (c.framesAfterShow >= 0 ? 1 : 0), steps.end());
        Names expected;
        if (c.framesAfterShow >= 0) expected.push_back("shown");
        for (int i = 0; i < c.hides; ++i) expected.push_back("hidden " + std::to_string(i));
        EXPECT_EQ(steps, expected);
        EXPECT_TRUE(loading.Idle());
        EXPECT_TRUE(Stack().empty());
    }
}

// The popup's controller goes with its scene while a hide waits on the show: the wait does nothing after it.
TEST_F(GamePopupsTest, AHideWaitingOnTheShowDoesNothingOnceThePopupsControllerHasGone) {
    bool hidden = false;
    {
        // Built by hand instead of resolved, so that its life ends at the closing brace while the
        // popup and the world live on. The two fields below are what it needs to reach them.
        LoadingPopupController gone;
        gone.menu = &Get<LoadingPopup>(MenuPath("LoadingPopup"));
        gone._uiSystem = ui;
        LoadingPopupController::ShowThen(&gone, nullptr);
        // One frame puts the show under way but not at its end, so the hide that follows has to
        // wait for it.
        world.Step();
        LoadingPopupController::HideThen(&gone, [&] { hidden = true; });
    }
    // Runs the frames in which the waiting hide would have gone on; the callback must stay unheard
    // although its show has had time to finish.
    Play();
    EXPECT_FALSE(hidden);
}

// A wait with fixed texts and a quarter of its progress done. Price, time left and the builders
// button can be changed by a test, and the counters tell which calls the popup made.
struct Wait : IFinishWaitPopupDataService {
    void SetUp() override { ++setUps; }
    std::string GetPopupTitle() override { return "Builders busy"; }
    std::string GetPopupDescription() override { return "Finish it now?"; }
    std::string GetElementName() override { return "Office"; }
    int GetInstantFinishPrice() override { return price; }
    float GetWaitTimeLeft() override { return timeLeft; }
    float GetWaitProgress() override { return 0.25f; }
    bool IsPurchaseBuildersButtonVisible() override { return buildersVisible; }
    void OnWaitTimeFinished() override { ++finishedCalls; }
    void OnFinishButtonClicked() override { ++finishes; }
    void OnGoToBuildersShopButtonClicked() override { ++buildersShops; }
    int price = 12;
    float timeLeft = 90.0f;
    bool buildersVisible = true;
    int setUps = 0, finishedCalls = 0, finishes = 0, buildersShops = 0;
};

// Tries the Finish button on both sides of the price: 0 gems against 12, then exactly 12.
TEST_F(GamePopupsTest, TheFinishWaitPopupOpensTheShopWithTooFewGemsAndFinishesWithEnough) {
    Wait wait;
    auto& finishWait = Controller<FinishWaitPopupController>();
    finishWait.Show(wait);
    Play();
    EXPECT_EQ(wait.setUps, 1);
    EXPECT_EQ(UITree::TextOf(world, Content("FinishWaitPopup", "Title")), "Builders busy");
    EXPECT_EQ(UITree::TextOf(world, Content("FinishWaitPopup", "Finish/Price")), "12");
    // 0.25 has an exact float form, so plain equality is enough here.
    EXPECT_EQ(Get<Platform::UI::Slider>(Content("FinishWaitPopup", "Progress")).value(), 0.25f);
    EXPECT_EQ(UITree::TextOf(world, Content("FinishWaitPopup", "Timer")).empty(), false);
    // With 90 seconds left the popup must not report the end, however many frames have run.
    EXPECT_EQ(wait.finishedCalls, 0);

    Tap(Content("FinishWaitPopup", "Finish"));
    // Checked without a frame in between: the button acts within the tap. The shop is a fake that
    // joins no stack, so the popup stays the only menu on it.
    EXPECT_EQ(shop.shown, std::vector<eFocusTarget>{eFocusTarget::COINS});
    EXPECT_EQ(wait.finishes, 0);
    EXPECT_EQ(Stack(), Names{"FinishWaitPopup"});

    // Exactly the price, the lowest balance that should finish the wait.
    currencies.gems.amount = 12;
    Tap(Content("FinishWaitPopup", "Finish"));
    EXPECT_EQ(wait.finishes, 1);
    Tap(Content("FinishWaitPopup", "Builders"));
    EXPECT_EQ(wait.buildersShops, 1);
}

// With 0 seconds left the end is reported again on every frame, so whoever implements
// OnWaitTimeFinished has to expect repeated calls.
TEST_F(GamePopupsTest, AWaitAlreadyOverIsReportedEachFrameUntilThePopupHides) {
    Wait wait;
    wait.timeLeft = 0.0f;
    wait.buildersVisible = false;
    Controller<FinishWaitPopupController>().Show(wait);
    Play();
    EXPECT_FALSE(UITree::IsShown(world, Content("FinishWaitPopup", "Builders")));
    // Only a lower bound is checked for the frames of the show; the exact rate is measured from
    // this count, three frames for three calls.
    const int reported = wait.finishedCalls;
    EXPECT_GT(reported, 0);
    world.Run(3);
    EXPECT_EQ(wait.finishedCalls, reported + 3);
    Controller<FinishWaitPopupController>().HideMenu();
    Play();
    // Taken after the hide has played, since frames during the hide may still report. From here on
    // the count must not move.
    const int afterHide = wait.finishedCalls;
    world.Run(3);
    EXPECT_EQ(wait.finishedCalls, afterHide);
}

TEST_F(GamePopupsTest, TheSlidePanelStartsHiddenBelowAndIsPutBackOnDispose) {
    // The reference is kept across show, hide and dispose, so all the positions below are read
    // from the same panel.
    auto& content = Get<Platform::UI::RectTransform>(MenuPath("FinishWaitPopup") + "/Content");
    // Nothing has been shown yet: the panel already waits 500 below its place and is fully
    // transparent.
    EXPECT_EQ(content.anchoredPosition().y, -500.0f);
    EXPECT_EQ(Get<Platform::UI::CanvasGroup>(MenuPath("FinishWaitPopup") + "/Content").alpha, 0.0f);
    EXPECT_EQ(Get<Platform::UI::CanvasGroup>(MenuPath("FinishWaitPopup") + "/Backdrop").alpha, 0.0f);
    Wait wait;
    Controller<FinishWaitPopupController>().Show(wait);
    Play();
    EXPECT_EQ(content.anchoredPosition().y, 0.0f);
    Controller<FinishWaitPopupController>().HideMenu();
    Play();
    EXPECT_EQ(content.anchoredPosition().y, -500.0f);
    // Called directly with no frame after it: the panel returns from -500 to 0 at once and not by
    // a tween.
    Get<SlideBottomMenuAnimation>(MenuPath("FinishWaitPopup")).Dispose();
    EXPECT_EQ(content.anchoredPosition().y, 0.0f);
}

// Without clips there is no length to wait for, so two frames are enough for the popup to be
// visible, and two more for it to be inactive.
TEST_F(GamePopupsTest, ACinematicWithoutClipsActsAtOnceAndTheContinueButtonHidesIt) {
    ui->ShowMenu(Menu("Bare"));
    Play();
    auto& newVersion = Controller<NewVersionBrovan2PopupController>();
    newVersion.ShowMenu();
    world.Step();
    world.Step();
    auto& popup = Get<NewVersionBrovan2Popup>(MenuPath("NewVersionBrovan2Popup"));
    EXPECT_TRUE(popup.IsVisible());
    auto& animator = Get<Platform::Engine::Animator>(MenuPath("NewVersionBrovan2Popup"));
    // Stops the test on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(animator.recordedCalls().empty());
    EXPECT_EQ(animator.recordedCalls().back(), "Play Show");
    Play();
    Tap(MenuPath("NewVersionBrovan2Popup") + "/Continue");
    world.Step();
    world.Step();
    EXPECT_EQ(animator.recordedCalls().back(), "Play Hide");
    EXPECT_FALSE(popup.gameObject().activeSelf());
    Play();
    // The hidden popup has left the stack, and the menu it was shown over is still there.
    EXPECT_EQ(Stack(), Names{"Bare"});
}

// The offline step waits on the popup as the game's new-version popup service.
TEST_F(GamePopupsTest, TheNewVersionPopupIsDoneOnlyOnceHiddenByItsContinueButtonOrTheBackKey) {
    auto& service = container.Resolve<Tamsel::Brovan::Game::INewVersionPopupService>();
    // Both ways of resolving must lead to one object. A service of another type would make the
    // cast null and stop the test here.
    ASSERT_EQ(dynamic_cast<NewVersionBrovan2PopupController*>(&service),
              &Controller<NewVersionBrovan2PopupController>());
    // The second round also proves that the popup can be asked for again after it has been closed.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the continue button");
        Platform::Async::Task<> closed = service.ShowNewVersionPopup();
        // A second request while the first is pending gets its own task. It must not stack a
        // second popup, yet both tasks have to end with the one hide.
        Platform::Async::Task<> again = service.ShowNewVersionPopup();
        Play();
        EXPECT_EQ(Stack(), Names{"NewVersionBrovan2Popup"}) << "asked twice, shown once";
        EXPECT_NE(NewVersionBrovan2Popup::Waiting(world), nullptr);
        EXPECT_FALSE(closed.IsCompleted());
        if (byBackKey) {
            UITree::PressBack(world);
            // The key press gets a frame to be noticed, while the tap below acts within its own
            // call.
            world.Step();
        } else
            EXPECT_EQ(Tap(MenuPath("NewVersionBrovan2Popup") + "/Continue"), "tapped Continue");
        EXPECT_EQ(NewVersionBrovan2Popup::Waiting(world), nullptr) << "hiding";
        // Closing has begun but the task must not complete yet; whoever awaits it goes on only
        // after the hide has played.
        EXPECT_FALSE(closed.IsCompleted()) << "before its hide has played";
        Play();
        EXPECT_TRUE(closed.IsSucceeded());
        EXPECT_TRUE(again.IsSucceeded());
        EXPECT_TRUE(Stack().empty());
    }
}

TEST_F(GamePopupsTest, TheLoadingScreenShowsItsLogoAtOnceAndFadesItOutFirst) {
    auto& screen = *ui->LoadingScreen();
    auto& logo = Get<Platform::UI::Image>("Canvas/UI/LoadingScreen/Logo");
    // Made transparent by hand, so that 255 one frame after Show can only mean that the screen
    // restored it.
    logo.color.a = 0;
    screen.Show();
    world.Step();
    EXPECT_EQ(logo.color.a, 255);
    Play();
    EXPECT_TRUE(screen.IsVisible());
    screen.Hide();
    float elapsed = 0.0f;
    // Measures the hide as the sum of frame times, expected near 0.5 seconds; the cap of 90 frames
    // keeps a screen that never hides from looping for ever.
    for (int frame = 0; frame < 90 && screen.IsVisible(); ++frame) {
        world.Step();
        elapsed += world.time().deltaTime();
    }
    EXPECT_EQ(logo.color.a, 0);
    EXPECT_FALSE(screen.IsVisible());
    EXPECT_NEAR(elapsed, 0.5f, 0.05f);
}

} // namespace
